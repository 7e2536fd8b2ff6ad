#!/usr/bin/env python3
"""The game's CPU share while nobody touches it, in the real window on a private Xvfb.

Prints the share of one core the process takes, over SECONDS each, in three states:
  before a game   - the window open, no game started yet
  running game   - a game started and a stone answered; the 50 ms tick runs
  after a game    - a game played to its end and the end message closed
Goals: at most 1 % before and after a game, at most 2 % in a running game.

Usage: bench/idle_cpu.py path/to/quillfen [--seconds N] [--wm openbox] [--scale F]
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import (SKIP, START_BUTTON, STRIP_GRIP, Desktop, Game, intersection,  # noqa: E402
                     missing_tools, wait_for)


def share(game, seconds):
    before, start = game.cpu(), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (game.cpu() - before) / (time.monotonic() - start)


def play_to_the_end(game):
    """Human stones down the left edge: the computer wins soon. Returns when the message shows."""
    desktop = game.desktop
    for n in range(112):
        if game.message_box():
            return
        stones = game.board()
        cell = next((x, y) for x in range(15) for y in range(15) if (x, y) not in stones)
        desktop.click(*game.at(intersection(*cell)))
        wait_for("the stone", lambda: game.board().get(cell) == "b" or game.message_box())
        time.sleep(0.3)
    wait_for("the end message", game.message_box, deadline=5)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--wm")
    parser.add_argument("--scale", type=float, default=1.0, help="QT_SCALE_FACTOR for the game")
    args = parser.parse_args()
    missing = missing_tools("Xvfb", "xwininfo", "xdotool", "import", "xprop")
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)}")
        return SKIP

    screen = "2600x1800x24" if args.scale > 1 else "1280x900x24"
    with Desktop(wm=args.wm, screen=screen) as desktop:
        game = Game(desktop, args.program, scale=args.scale)
        game.wait_open()
        # The pointer rests outside the board, as when the user has gone away.
        desktop.move(*game.at(STRIP_GRIP))
        figures = [("before a game", share(game, args.seconds))]

        desktop.click(*game.at(START_BUTTON))
        wait_for("a new game", lambda: not game.board())
        desktop.click(*game.at(intersection(7, 7)))
        wait_for("the reply", lambda: len(game.board()) == 2)
        desktop.move(*game.at(STRIP_GRIP))
        figures.append(("running game", share(game, args.seconds)))

        play_to_the_end(game)
        game.answer_message()
        desktop.move(*game.at(STRIP_GRIP))
        time.sleep(0.5)
        figures.append(("after a game", share(game, args.seconds)))

        for state, percent in figures:
            print(f"{state:14s} {percent:6.2f} % of a core")
    return 0


if __name__ == "__main__":
    sys.exit(main())
