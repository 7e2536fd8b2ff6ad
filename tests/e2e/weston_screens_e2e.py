#!/usr/bin/env python3
"""The real window on two screens of different density under weston.

weston runs natively on Wayland with its X11 back end and two outputs, side by side in a private
Xvfb: "X1" at scale 1 (1280 x 900) and, to its right, "X2" at scale 2 (1100 x 800 desktop
pixels shown in 2200 x 1600 screen pixels). A user:

1. starts the game with the pointer on X2, where it opens: the board is the picture drawn for
   ratio 2 (not the 1x one enlarged by the compositor); starts a game, plays (the stone lands
   where clicked and is answered) and sees the red hover bracket where the pointer rests;
2. drags the window by its strip onto X1, in as many drags as it takes (while the button is
   held, the pointer cannot leave the output it was pressed on), sees the stones where they
   were and plays there;
3. drags it back onto X2, where the board is again the one drawn for ratio 2, plays once more,
   and quits with Escape (status 0).

weston 10 does not tell a surface that has drawn a second frame that it left the output it
opened on (a bare Qt window behaves the same), so Qt keeps that output's density for the window
wherever it goes; the tests on the offscreen platform follow a real move to a screen of another
density. Here every move must keep the game right: stones where they are, clicks landing on
their intersection.

Usage: weston_screens_e2e.py path/to/quillfen
Exit status 77 means weston, its X11 back end or Qt's Wayland plugin is missing.
"""
import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (SKIP, START_BUTTON, STRIP_GRIP, WINDOW_SIZE, Desktop, intersection,  # noqa
                     load_picture, missing_for_weston, pixel, start_button_greyed, stones_on,
                     wait_for)

# Outputs in desktop (logical) pixels, and where their X windows stand on the Xvfb screen.
PLAIN = {"name": "X1", "left": 0, "width": 1280, "height": 900, "scale": 1, "x": 0}
DENSE = {"name": "X2", "left": 1280, "width": 1100, "height": 800, "scale": 2, "x": 1280}
PANEL = 40  # weston's panel (with a clock) at the top of each output, in desktop pixels
# A point on the board's wooden rim: a press there only drags (it is no intersection).
BOARD_RIM = (8, 330)
RED = (255, 0, 0)
DENSE_BOARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res",
                           "bitmaps", "board@2x.png")
# Mean difference per channel allowed between the screen and the board drawn for ratio 2. Shown
# as it is, the picture matches exactly (0.00); the 1x board enlarged smoothly by Qt differs by
# about 0.7, enlarged by the compositor by about 4.
SAME_PICTURE = 0.2


def same(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def output_at(lx):
    return DENSE if lx >= DENSE["left"] else PLAIN


def screen_point(lx, ly):
    """The Xvfb pixel that shows desktop point (lx, ly)."""
    out = output_at(lx)
    return (out["x"] + (lx - out["left"]) * out["scale"], ly * out["scale"])


class Weston:
    def __init__(self, desktop):
        self.desktop = desktop
        self.runtime = tempfile.mkdtemp(prefix="quillfen-xdg-", dir=desktop.workdir)
        os.chmod(self.runtime, 0o700)
        config = os.path.join(desktop.workdir, "weston.ini")
        with open(config, "w") as f:
            f.write("[core]\nshell=desktop-shell.so\n")
            for out in (PLAIN, DENSE):
                f.write(f"\n[output]\nname={out['name']}\nmode={out['width']}x{out['height']}\n"
                        f"scale={out['scale']}\n")
        self.socket = "quillfen-weston-screens"
        desktop.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--output-count=2",
                       f"--config={config}", f"--socket={self.socket}",
                       f"--log={os.path.join(self.runtime, 'weston.log')}"],
                      env={"XDG_RUNTIME_DIR": self.runtime}, quiet=True)
        wait_for("weston's socket",
                 lambda: os.path.exists(os.path.join(self.runtime, self.socket)))
        # Both outputs open at the screen's corner: put the dense one right of the plain one.
        dense = wait_for("weston's second output", lambda: next(
            (wid for wid, name, _, _ in desktop.windows() if name.endswith("X2")), None))
        desktop.run("xdotool", "windowmove", "--sync", dense, str(DENSE["x"]), "0")
        # weston follows the pointer once it has entered one of its windows.
        desktop.move(PLAIN["width"] - 40, PLAIN["height"] - 40)
        wait_for("weston's desktops", lambda: all(
            not same(pixel(desktop.grab(), *screen_point(out["left"] + 200, 300)), (0, 0, 0), 4)
            for out in (PLAIN, DENSE)))
        wait_for("the desktops to settle", self.settled)

    def settled(self):
        first = self.desktop.grab()
        time.sleep(0.3)
        return self.below_panels(first) == self.below_panels(self.desktop.grab())

    @staticmethod
    def below_panels(image):
        width, _, rgb = image
        rows = range(2 * PANEL, PLAIN["height"])
        return b"".join(rgb[3 * y * width:3 * (y * width + PLAIN["width"])] for y in rows)

    def env(self):
        return {"XDG_RUNTIME_DIR": self.runtime, "QT_QPA_PLATFORM": "wayland",
                "WAYLAND_DISPLAY": self.socket}


class Window:
    """The game's window, found by comparing the screen with the desktop without it."""

    def __init__(self, desktop, desktop_image, process, out):
        self.desktop = desktop
        self.empty = desktop_image
        self.process = process
        # The opening animation grows the window about its centre, so a frame just short of the
        # full size stands a pixel low: the window is where it stays once two looks agree.
        self.top = wait_for("the window's top", lambda: self.steady(lambda: self.find_top(out)),
                            deadline=30)
        self.left = wait_for("the window", lambda: self.steady(self.find_left), deadline=30)

    @staticmethod
    def steady(find):
        first = find()
        time.sleep(0.2)
        return first if first is not None and first == find() else None

    def differs(self, image, lx, ly):
        x, y = screen_point(lx, ly)
        return not same(pixel(image, x, y), pixel(self.empty, x, y), 20)

    def find_top(self, out):
        """The first desktop row, below the panel, where the window shows on output `out`."""
        image = self.desktop.grab()
        columns = range(out["left"], out["left"] + out["width"], 7)
        rows = [y for y in range(PANEL, out["height"])
                if any(self.differs(image, x, y) for x in columns)]
        if not rows or rows[-1] - rows[0] + 1 != WINDOW_SIZE[1]:
            return None
        return rows[0]

    def find_left(self, image=None):
        """The window's left edge in desktop pixels, from its right edge on either output (the
        strip's dark rim differs from every desktop colour)."""
        image = image or self.desktop.grab()
        row = self.top + 315
        right = max((lx for lx in range(0, DENSE["left"] + DENSE["width"])
                     if self.differs(image, lx, row)), default=None)
        return None if right is None else right - WINDOW_SIZE[0] + 1

    def relocate(self):
        """Where the window stands once it has stopped moving."""
        self.left = wait_for("the window to stand still", lambda: self.steady(self.find_left))
        return self.left

    def at(self, point):
        """The Xvfb pixel showing window point `point`."""
        return screen_point(self.left + point[0], self.top + point[1])

    def on(self, out):
        return output_at(self.left) is out and output_at(self.left + WINDOW_SIZE[0] - 1) is out

    def board(self):
        return stones_on(self.desktop.grab(), self.at)

    def play(self, cell, stones_before):
        """Clicks `cell` and waits for it and the computer's answer. Returns the new position."""
        self.desktop.click(*self.at(intersection(*cell)))

        def answered():
            stones = self.board()
            if stones.get(cell) != "b" or len(stones) != len(stones_before) + 2:
                return None
            return stones
        return wait_for(f"the stone at {cell} and its answer", answered, deadline=30)

    def drag_towards(self, target_left):
        """One press-move-release towards `target_left`, by a point of the window on the output
        the press lands on; the pointer stays on that output until the release."""
        going_right = target_left > self.left
        for point in ((STRIP_GRIP, BOARD_RIM) if going_right else (BOARD_RIM, STRIP_GRIP)):
            lx = self.left + point[0]
            out = output_at(lx)
            if output_at(lx + (8 if going_right else -8)) is out:
                break
        lo, hi = out["left"] + 4, out["left"] + out["width"] - 4
        end = min(max(lx + target_left - self.left, lo), hi)
        ly = self.top + point[1]
        # At the pace of a hand: it comes to rest, presses, holds a moment, moves in steps, and
        # comes to rest again before it lets go. What the drag did is then waited for.
        self.desktop.move(*screen_point(lx, ly))
        time.sleep(0.2)
        self.desktop.run("xdotool", "mousedown", "1")
        time.sleep(0.3)
        steps = max(1, abs(end - lx) // 20)
        for i in range(1, steps + 1):
            self.desktop.move(*screen_point(lx + (end - lx) * i // steps, ly))
            time.sleep(0.03)
        time.sleep(0.3)
        self.desktop.run("xdotool", "mouseup", "1")
        return self.relocate()

    def carry_to(self, out, target_left):
        for _ in range(8):
            if self.on(out):
                return
            self.drag_towards(target_left)
        raise SystemExit(f"FAIL: 8 drags did not bring the window onto {out['name']}; it stands "
                         f"at x = {self.left}")


def difference_from_dense_board(image, window, stones):
    """The mean difference per channel between the screen and the board picture drawn for
    ratio 2, over the empty 2 x 2-cell blocks of the board's top left quarter (grid lines, star
    point, grain). Drawn for the screen, they match; the 1x board enlarged blurs every line."""
    dense = load_picture(DENSE_BOARD)
    total = count = 0
    for bx in range(0, 6, 2):
        for by in range(0, 6, 2):
            if any((x, y) in stones for x in range(bx, bx + 3) for y in range(by, by + 3)):
                continue  # a stone or its marker reaches into the block
            left, top = intersection(bx, by)
            for ly in range(top, top + 80):
                for lx in range(left, left + 80):
                    x, y = window.at((lx, ly))
                    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                        shown = pixel(image, x + dx, y + dy)
                        drawn = pixel(dense, 2 * lx + dx, 2 * ly + dy)
                        total += sum(abs(a - b) for a, b in zip(shown, drawn))
                        count += 3
    return total / count if count else None


def check_dense_board(desktop, window, stones):
    """Waits (30 s at most) until the board on X2 is the one drawn for ratio 2; once the
    window has finished drawing itself, it stays so."""
    seen = []

    def drawn_for_the_screen():
        seen.append(difference_from_dense_board(desktop.grab(), window, stones))
        return seen[-1] is not None and seen[-1] <= SAME_PICTURE
    try:
        wait_for("the board drawn for ratio 2", drawn_for_the_screen, deadline=30)
    except SystemExit:
        raise SystemExit(f"FAIL: on X2 the board differs from the one drawn for ratio 2 by "
                         f"{seen[-1]} per channel: enlarged, not drawn for the screen") from None
    print(f"on X2 the board is the one drawn for ratio 2 (mean difference {seen[-1]:.2f} "
          f"per channel)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    args = parser.parse_args()
    missing = missing_for_weston()
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)}")
        return SKIP

    with Desktop(screen="3500x1700x24") as desktop, \
            desktop.photographed_on_failure("quillfen-screens-failure.png"):
        weston = Weston(desktop)
        # New windows open on the output under the pointer.
        desktop.move(*screen_point(DENSE["left"] + DENSE["width"] - 20, DENSE["height"] - 20))
        wait_for("the desktops to settle", weston.settled)
        empty = desktop.grab()
        process = desktop.spawn([args.program], env=weston.env())
        window = Window(desktop, empty, process, DENSE)
        if not window.on(DENSE):
            raise SystemExit(f"FAIL: the window opened at x = {window.left}, not on X2")
        print(f"the window opened on X2 at ({window.left}, {window.top})")
        check_dense_board(desktop, window, {})  # once the opening animation is over
        desktop.click(*window.at(START_BUTTON))
        wait_for("the new game", lambda: not window.board(), deadline=10)
        wait_for("the game to begin (the start button greyed)",
                 lambda: start_button_greyed(desktop.grab(), window.at), deadline=10)
        stones = window.play((7, 7), {})
        print("a click on X2 played (7, 7), answered")
        empty_cell = next(c for c in ((12, 12), (2, 12), (12, 2)) if c not in stones)
        desktop.move(*window.at(intersection(*empty_cell)))
        px, py = intersection(*empty_cell)
        wait_for("the red hover bracket on X2", lambda: same(
            pixel(desktop.grab(), *window.at((px - 20, py - 15))), RED, 40), deadline=10)

        window.carry_to(PLAIN, 200)
        print(f"dragged onto X1: the window stands at ({window.left}, {window.top})")
        wait_for("the stones on X1", lambda: window.board() == stones, deadline=10)
        cell = next(c for c in ((3, 3), (11, 3), (3, 11)) if c not in stones)
        stones = window.play(cell, stones)
        print(f"a click on X1 played {cell}, answered")

        window.carry_to(DENSE, DENSE["left"] + 60)
        print(f"dragged back onto X2: the window stands at ({window.left}, {window.top})")
        wait_for("the stones back on X2", lambda: window.board() == stones, deadline=10)
        # The pointer leaves the board, and its hover bracket with it.
        desktop.move(*screen_point(DENSE["left"] + DENSE["width"] - 20, DENSE["height"] - 20))
        check_dense_board(desktop, window, stones)
        cell = next(c for c in ((4, 4), (10, 4), (4, 10)) if c not in stones)
        window.play(cell, stones)
        print(f"a click on X2 played {cell}, answered")

        desktop.key("Escape")
        wait_for("the program to end", lambda: process.poll() is not None, deadline=20)
        if process.returncode != 0:
            raise SystemExit(f"FAIL: the program ended with status {process.returncode}\n"
                             f"{process.stdout.read()}")
        print("Escape ended the program with status 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
