#!/usr/bin/env python3
"""The real window under a real Wayland compositor: weston, natively and through XWayland.

weston runs with its X11 back end inside a private Xvfb, so its output is an X window that
xdotool drives and `import` photographs. For each back end (native Wayland, then XWayland):

1. Start, and photograph the opening animation: in the middle of it the desktop shows around
   the growing picture (neither black nor white), then the whole picture stands. Escape, with no
   click before it, quits at once with status 0 (the window has the keyboard focus from the start).
2. Start again, place a stone and see it answered; hover an empty intersection (red bracket),
   move the pointer off the window (the bracket goes); then 退出, Yes: the closing animation
   shows the desktop around the shrinking picture and the program ends with status 0.

Usage: weston_e2e.py path/to/quillfen [--backend wayland|xwayland|both]
Exit status 77 means weston, its X11 back end, Xwayland or Qt's Wayland plugin is missing.
"""
import argparse
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (EXIT_BUTTON, SKIP, START_BUTTON, WINDOW_SIZE, Desktop, intersection,  # noqa
                     missing_for_weston, pixel, start_button_greyed, stones_on, wait_for)

SCREEN = (1280, 900)
PANEL = 40  # weston's panel at the top shows a clock: left out of every comparison
RED = (255, 0, 0)


def same(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def desktop_through(seen, desktop):
    """The desktop seen through the window, perhaps darkened by the compositor: weston draws a
    drop shadow behind X windows, which shows where the window is transparent, and fades new
    windows in. Black or white is neither."""
    return all(0.45 * d - 4 <= s <= d + 12 for s, d in zip(seen, desktop))


class QRectLike:
    def __init__(self, top_left, width, height):
        self.left, self.top = top_left
        self.width, self.height = width, height

    def contains(self, x, y):
        return self.left <= x < self.left + self.width and self.top <= y < self.top + self.height


class Weston:
    def __init__(self, desktop):
        self.desktop = desktop
        self.runtime = tempfile.mkdtemp(prefix="quillfen-xdg-", dir=desktop.workdir)
        os.chmod(self.runtime, 0o700)
        self.socket = "quillfen-weston"
        self.log = os.path.join(self.runtime, "weston.log")
        desktop.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                       f"--socket={self.socket}", f"--width={SCREEN[0]}",
                       f"--height={SCREEN[1]}", f"--log={self.log}"],
                      env={"XDG_RUNTIME_DIR": self.runtime}, quiet=True)
        wait_for("weston's socket",
                 lambda: os.path.exists(os.path.join(self.runtime, self.socket)))
        self.x_display = wait_for("XWayland's display", self.xwayland_display)
        # weston follows the pointer only once it has entered its window: start outside it.
        desktop.move(SCREEN[0] + 50, SCREEN[1] + 50)
        # The shell draws its desktop and panel once it runs, and fades them in.
        wait_for("weston's desktop", lambda: self.desktop_drawn(desktop.grab()))
        wait_for("the desktop to settle", self.settled)
        # In, now: weston's X window gets the keys only while the pointer is over it (Xvfb's
        # focus follows the pointer), and the desktop's far corner is where no window opens.
        desktop.move(SCREEN[0] - 5, SCREEN[1] - 5)
        wait_for("the desktop to settle", self.settled)

    def settled(self):
        first = self.desktop.grab()
        time.sleep(0.3)
        second = self.desktop.grab()
        skip = 3 * PANEL * SCREEN[0]
        return first[2][skip:] == second[2][skip:]

    def xwayland_display(self):
        with open(self.log) as f:
            m = re.search(r"xserver listening on display (:\d+)", f.read())
        return m.group(1) if m else None

    @staticmethod
    def desktop_drawn(image):
        return not same(pixel(image, SCREEN[0] // 2, SCREEN[1] // 2), (0, 0, 0), 4)

    def client_env(self, backend):
        env = {"XDG_RUNTIME_DIR": self.runtime}
        if backend == "wayland":
            env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket)
        else:
            env.update(QT_QPA_PLATFORM="xcb", DISPLAY=self.x_display)
        return env


class Run:
    """One start of the game under weston, with the photographs taken while it opened."""

    def __init__(self, desktop, weston, program, backend):
        self.desktop = desktop
        # A window that just closed may still be fading out.
        wait_for("the desktop to settle", weston.settled)
        self.before = desktop.grab()
        self.process = desktop.spawn([program], env=weston.client_env(backend))
        self.opening = self.photograph_until("the window to open and hold still", self.opened)
        if backend == "xwayland":
            # An X client: XWayland knows where it is (weston adds a shadow around it, which
            # a difference with the desktop would take for part of the window).
            self.left, self.top = wait_for("the window on XWayland",
                                           lambda: self.locate_x11(weston.x_display), deadline=30)
        else:
            self.left, self.top = wait_for("the whole window", self.locate, deadline=30)

    def locate_x11(self, display):
        x_desktop = Desktop.__new__(Desktop)
        x_desktop.env = dict(self.desktop.env, DISPLAY=display)
        found = x_desktop.find_window("Quillfen", WINDOW_SIZE)
        return (found[1], found[2]) if found else None

    def photograph_until(self, what, done, deadline=30):
        """Photographs the screen as fast as it can until done(shots) holds."""
        shots, end = [], time.monotonic() + deadline
        while time.monotonic() < end:
            shots.append(self.desktop.grab())
            if done(shots):
                return shots
        raise SystemExit(f"FAIL: timed out waiting for {what} ({len(shots)} photographs)")

    def opened(self, shots):
        """Something came onto the desktop and three photographs in a row show it unchanged."""
        below = 3 * PANEL * SCREEN[0]  # the panel's clock may tick meanwhile
        last = [shot[2][below:] for shot in shots[-3:]]
        return len(last) == 3 and last[0] == last[1] == last[2] and \
            last[2] != self.before[2][below:]

    def ended(self, shots):
        return self.process.poll() is not None

    def locate(self):
        """Top-left of the 860 x 630 rectangle where the screen now differs from the desktop."""
        image = self.desktop.grab()
        width, height, rgb = image
        _, _, old = self.before
        rows = [y for y in range(PANEL, height, 3)
                if rgb[3 * y * width:3 * (y + 1) * width] != old[3 * y * width:3 * (y + 1) * width]]
        if not rows:
            return None
        top, bottom = rows[0], rows[-1]
        columns = [x for x in range(0, width, 3)
                   if any(pixel(image, x, y) != pixel(self.before, x, y)
                          for y in range(top, bottom + 1, 15))]
        if not columns:
            return None
        box = (columns[-1] - columns[0], bottom - top)
        if abs(box[0] - WINDOW_SIZE[0]) > 8 or abs(box[1] - WINDOW_SIZE[1]) > 8:
            return None
        # Refine to the exact edge: the first differing pixel from the rough corner.
        left = next(x for x in range(max(0, columns[0] - 3), columns[0] + 1)
                    if any(pixel(image, x, y) != pixel(self.before, x, y)
                           for y in range(top, bottom + 1, 15)))
        top = next(y for y in range(max(PANEL, top - 3), top + 1)
                   if any(pixel(image, x, y) != pixel(self.before, x, y)
                          for x in range(left, left + WINDOW_SIZE[0], 15)))
        return left, top

    def at(self, point):
        return (self.left + point[0], self.top + point[1])

    def corners_and_centre(self, image):
        corners = [self.at(p) for p in ((3, 3), (856, 3), (3, 626), (856, 626))]
        return [pixel(image, *c) for c in corners], pixel(image, *self.at((430, 315)))

    def check_animation(self, shots, final, what):
        """Some shot shows the picture at the centre and the desktop at every corner; no shot
        shows a corner black or white where neither the desktop nor the picture is."""
        desktop_corners, _ = self.corners_and_centre(self.before)
        picture_corners, picture_centre = self.corners_and_centre(final)
        middle = 0
        for image in shots:
            corners, centre = self.corners_and_centre(image)
            for c, d, p in zip(corners, desktop_corners, picture_corners):
                if not desktop_through(c, d) and not same(c, p):
                    raise SystemExit(f"FAIL: during the {what} animation a corner of the window "
                                     f"showed {c}, neither the desktop {d} nor the picture {p}")
            if same(centre, picture_centre) and all(
                    desktop_through(c, d) for c, d in zip(corners, desktop_corners)):
                middle += 1
        if middle == 0:
            raise SystemExit(f"FAIL: no photograph of the {what} animation shows the picture "
                             f"growing or shrinking inside the desktop ({len(shots)} taken)")
        print(f"{what} animation: {middle} of {len(shots)} photographs show the desktop around "
              f"the picture")

    def differs_outside(self, earlier, box):
        """Whether the screen now differs from `earlier` anywhere but in `box` and the panel."""
        now = self.desktop.grab()
        width, height, _ = now
        for y in range(PANEL, min(height, SCREEN[1]), 6):
            for x in range(0, min(width, SCREEN[0]), 6):
                if box.contains(x, y):
                    continue
                if not same(pixel(now, x, y), pixel(earlier, x, y), 4):
                    return True
        return False

    def new_blue_points(self, earlier):
        """How many points of a two-pixel grid below the panel are a clear blue now and were not
        in `earlier` (blue that a new window covers, such as the last move's mark, is left out)."""
        def blue(image, x, y):
            r, g, b = pixel(image, x, y)
            return b > 150 and b > r + 60
        now = self.desktop.grab()
        return sum(1 for y in range(PANEL, SCREEN[1], 2) for x in range(0, SCREEN[0], 2)
                   if blue(now, x, y) and not blue(earlier, x, y))

    def board(self):
        return stones_on(self.desktop.grab(), self.at)

    def bracket_is_red(self, cell):
        px, py = intersection(*cell)
        return same(pixel(self.desktop.grab(), *self.at((px - 20, py - 15))), RED, 40)

    def wait_exit(self, what):
        wait_for(what, lambda: self.process.poll() is not None, deadline=20)
        if self.process.returncode != 0:
            raise SystemExit(f"FAIL: the program ended with status {self.process.returncode}\n"
                             f"{self.process.stdout.read()}")


def escape_right_after_start(desktop, weston, program, backend):
    run = Run(desktop, weston, program, backend)
    final = desktop.grab()
    print(f"{backend}: the window stands at ({run.left}, {run.top})")
    run.check_animation(run.opening, final, "opening")
    desktop.key("Escape")
    run.wait_exit("Escape to end the program")
    desktop_corners, _ = run.corners_and_centre(run.before)
    wait_for("the window to leave the screen", lambda: all(
        desktop_through(c, d) for c, d in zip(run.corners_and_centre(desktop.grab())[0], desktop_corners)))
    print(f"{backend}: Escape right after the start quit with status 0")


def play_hover_and_exit(desktop, weston, program, backend):
    run = Run(desktop, weston, program, backend)
    print(f"{backend}: the window stands at ({run.left}, {run.top})")
    desktop.click(*run.at(START_BUTTON))
    wait_for("the new game's first tick", lambda: not run.board(), deadline=10)
    wait_for("the game to begin (the start button greyed)",
             lambda: start_button_greyed(desktop.grab(), run.at), deadline=10)
    desktop.click(*run.at(intersection(7, 7)))
    stones = wait_for("the stone and its answer",
                      lambda: (lambda s: s if len(s) == 2 and s.get((7, 7)) == "b" else None)(
                          run.board()), deadline=20)
    print(f"{backend}: black at (7, 7) answered at "
          f"{next(c for c, v in stones.items() if v == 'w')}")

    empty = next(c for c in ((2, 2), (3, 2), (2, 3)) if c not in stones)
    desktop.move(*run.at(intersection(*empty)))
    wait_for("the red hover bracket", lambda: run.bracket_is_red(empty), deadline=10)
    desktop.move(run.left + WINDOW_SIZE[0] + 100, run.top + 200)  # onto the desktop
    wait_for("the hover bracket to go with the pointer",
             lambda: not run.bracket_is_red(empty), deadline=10)
    print(f"{backend}: the hover bracket follows the pointer and goes when it leaves")

    final = desktop.grab()
    # weston draws the pointer into its output, so the pointer is put on the button first and
    # the screen photographed once it is still: a pointer leaving its old place is not the
    # question appearing, and a key sent before the question holds the focus would be lost.
    desktop.move(*run.at(EXIT_BUTTON))
    wait_for("the pointer to rest on 退出", weston.settled)
    pointed = desktop.grab()
    desktop.click(*run.at(EXIT_BUTTON))
    # The question is a window of its own, placed by the compositor: wait until something
    # beyond the pressed button has changed on the screen, then take its default button, Yes.
    button = QRectLike(run.at((EXIT_BUTTON[0] - 40, EXIT_BUTTON[1] - 30)), 80, 60)
    wait_for("the exit question", lambda: run.differs_outside(pointed, button), deadline=30)
    wait_for("the exit question to settle", weston.settled)
    # The compositor may hand the question the keyboard some time after it is drawn; a key
    # sent before would go to the window the question blocks. The focused default button
    # wears the style's blue focus frame only once its window is the active one.
    wait_for("the exit question to take the keyboard",
             lambda: run.new_blue_points(pointed) >= 20, deadline=30)
    desktop.key("Return")
    closing = run.photograph_until("the program to end after Yes", run.ended)
    run.check_animation(closing, final, "closing")
    run.wait_exit("the program to end after Yes")
    print(f"{backend}: 退出 and Yes shrank the window and ended with status 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--backend", choices=("wayland", "xwayland", "both"), default="both")
    args = parser.parse_args()
    missing = missing_for_weston("Xwayland")
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)}")
        return SKIP

    backends = ("wayland", "xwayland") if args.backend == "both" else (args.backend,)
    with Desktop(screen=f"{SCREEN[0] + 100}x{SCREEN[1] + 100}x24") as desktop:
        weston = Weston(desktop)
        with desktop.photographed_on_failure("quillfen-weston-failure.png"):
            for backend in backends:
                escape_right_after_start(desktop, weston, args.program, backend)
                play_hover_and_exit(desktop, weston, args.program, backend)
    return 0


if __name__ == "__main__":
    sys.exit(main())
