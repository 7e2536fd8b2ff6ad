#!/usr/bin/env python3
"""Plays in the real window, on a private X server, as a user would.

Without a window manager: waits for the window (and its opening animation), presses start,
places a stone on the centre intersection, waits until the ticks show it and the computer's
reply, then presses exit, answers the question with Yes and checks that the program ends cleanly.

With --wm openbox, under a real window manager as well:
- a press-move-release on the window drags it by the distance moved, and no further;
- many quick clicks on the board during games (answering the end messages and starting again,
  so that every click is a move) each place their stone, and none leaves the window following
  the pointer afterwards.

Usage: window_e2e.py path/to/quillfen [--wm openbox] [--clicks N]
Exit status 77 means the tools it needs are missing (the test is then reported as skipped).
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (CENTRE_CELL, EXIT_BUTTON, SKIP, START_BUTTON, STRIP_GRIP, Desktop, Game,
                     burning, has_five, intersection, missing_tools, wait_for)


def exchange_at_centre(game):
    desktop = game.desktop
    desktop.click(*game.at(START_BUTTON))
    wait_for("the game to begin (the start button greyed)", game.game_started)
    desktop.click(*game.at(intersection(*CENTRE_CELL)))

    def reply():
        stones = game.board()
        if stones.get(CENTRE_CELL) != "b":
            return None
        whites = [cell for cell, colour in stones.items() if colour == "w"]
        return whites[0] if len(whites) == 1 else None

    white = wait_for("the human's stone and the computer's reply", reply)
    print(f"black stone at {CENTRE_CELL}, the computer answered at {white}")


def drag_moves_the_window(game):
    desktop = game.desktop
    start = game.position()
    grip = game.at(STRIP_GRIP)
    desktop.move(*grip)
    desktop.run("xdotool", "mousedown", "1")
    time.sleep(0.3)  # the pace of a hand: it holds the button a moment before it moves
    for step in range(1, 11):
        desktop.move(grip[0] - 6 * step, grip[1] - 4 * step)
        time.sleep(0.03)
    desktop.run("xdotool", "mouseup", "1")
    # The window follows from wherever the manager took over, at most the full 60 x 40.
    def dragged():
        x, y = game.position()
        return start[0] - 60 <= x <= start[0] - 30 and start[1] - 40 <= y <= start[1] - 20
    wait_for(f"the window to be dragged from {start} towards {(start[0] - 60, start[1] - 40)}",
             dragged, deadline=10)
    dropped = wait_for("the window to stand still", lambda: standing(game))
    # Let go means let go: the window stays where it was dropped. The game begun after the
    # pointer moved on shows that the move has been dealt with.
    desktop.move(grip[0] + 100, grip[1] + 50)
    game.left, game.top = dropped
    start_game(game)
    if game.position() != dropped:
        raise SystemExit(f"FAIL: the window kept moving after the drag: {game.position()}")
    print(f"dragged the window from {start} to {dropped}")


def standing(game):
    """The window's position when two looks 0.1 s apart agree, else None."""
    first = game.position()
    time.sleep(0.1)
    return first if game.position() == first else None


def start_game(game):
    game.desktop.click(*game.at(START_BUTTON))
    wait_for("a new game (the start button greyed)", game.game_started)
    wait_for("a new, empty board", lambda: not game.board())


def quick_clicks(game, clicks):
    """Clicks `clicks` empty intersections, each a move of a running game."""
    desktop = game.desktop
    if not game.game_started():
        start_game(game)
    games = 1
    # Spread out, so that the human rarely makes five and the games stay long.
    order = [(x, y) for y in range(0, 15, 2) for x in range(0, 15, 3)]
    order += [(x, y) for x in range(15) for y in range(15)]
    for n in range(clicks):
        stones = game.board()
        cell = next(c for c in order if c not in stones)
        where = game.position()
        desktop.click(*game.at(intersection(*cell)))
        wait_for(f"click {n + 1}'s stone at {cell}",
                 lambda: game.board().get(cell) == "b", deadline=20)
        # A window stuck to the pointer would follow this move; its place is looked at once
        # the answer (or the end message) has shown on the screen, after the move.
        desktop.move(*game.at((STRIP_GRIP[0], STRIP_GRIP[1] - 30 - 7 * (n % 5))))
        blacks = [c for c, colour in stones.items() if colour == "b"] + [cell]

        def answered():
            # A burning run hides its stones under flames; the answer that made five shows
            # with its flames, and the end message follows the jingle.
            if game.message_box():
                return "over"
            image = game.desktop.grab()
            if burning(image, game.at):
                return "over"
            now = game.board(image)
            return now if 2 * sum(1 for c in now.values() if c == "b") == len(now) else None

        if has_five(blacks):
            state = "over"  # the click made five: no answer comes, the message does
        else:
            state = wait_for(f"the reply to click {n + 1}", answered, deadline=20)
        if state == "over":
            wait_for("the end message", game.message_box, deadline=20)
        if game.position() != where:
            raise SystemExit(f"FAIL: after click {n + 1} the window follows the pointer: "
                             f"{where} -> {game.position()}")
        if state == "over":
            game.answer_message()
            start_game(game)
            games += 1
    print(f"{clicks} quick clicks over {games} games: every one a stone, the window never stuck")


def quit_with_yes(game):
    game.desktop.click(*game.at(EXIT_BUTTON))
    game.answer_message("Return")
    code, output = game.wait_exit()
    if code != 0:
        raise SystemExit(f"FAIL: the program ended with status {code}\n{output}")
    print("the program ended cleanly")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--wm", help="window manager to run, e.g. openbox")
    parser.add_argument("--clicks", type=int, default=24)
    args = parser.parse_args()
    missing = missing_tools("Xvfb", "xwininfo", "xdotool", "import", "xprop",
                            *([args.wm] if args.wm else []))
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)}")
        return SKIP

    with Desktop(wm=args.wm) as desktop:
        game = Game(desktop, args.program)
        with desktop.photographed_on_failure("quillfen-e2e-failure.png"):
            return play(args, game)


def play(args, game):
    print(f"window {game.wid} at ({game.left}, {game.top})"
          + (f" under {args.wm}" if args.wm else ""))
    game.wait_open()
    if args.wm:
        drag_moves_the_window(game)
        quick_clicks(game, args.clicks)
    else:
        exchange_at_centre(game)
    quit_with_yes(game)
    return 0


if __name__ == "__main__":
    sys.exit(main())
