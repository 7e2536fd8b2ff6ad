#!/usr/bin/env python3
"""Plays the opening of a game in the real window, on a private X server.

Starts Quillfen on its own Xvfb display, waits for the window (and its opening animation),
presses start, places a stone on the centre intersection, waits until the next ticks show the
stone and the computer's reply, then presses exit, answers the question with Yes and checks
that the program ends cleanly. Every wait is on a condition, with a generous deadline, so a
loaded machine only makes it slower.

Usage: window_e2e.py path/to/quillfen
Exit status 77 means the tools it needs are missing (the test is then reported as skipped).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE = 60.0  # seconds for any one condition

# Client geometry of the window.
WINDOW_SIZE = (860, 630)
START_BUTTON = (749 + 27, 199 + 15)
EXIT_BUTTON = (751 + 27, 309 + 15)
CENTRE = (30 + 40 * 7, 30 + 40 * 7)


def intersection(x, y):
    return (30 + 40 * x, 30 + 40 * y)


def wait_for(what, condition, deadline=DEADLINE, interval=0.1):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(interval)
    raise SystemExit(f"FAIL: timed out waiting for {what}")


def free_display():
    for n in range(91, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise SystemExit("FAIL: no free X display number")


class Screen:
    def __init__(self, display, workdir):
        self.env = dict(os.environ, DISPLAY=f":{display}")
        self.shot = os.path.join(workdir, "shot.ppm")

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True,
                              timeout=DEADLINE)

    def top_windows(self):
        """(id, name, width, height, x, y) of every mapped child of the root window."""
        out = self.run("xwininfo", "-root", "-children", check=False).stdout
        windows = []
        for line in out.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)).*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)',
                         line)
            if m:
                windows.append((m.group(1), m.group(2) or "", int(m.group(3)), int(m.group(4)),
                                int(m.group(5)), int(m.group(6))))
        return windows

    def is_viewable(self, wid):
        out = self.run("xwininfo", "-id", wid, check=False).stdout
        return "IsViewable" in out

    def grab(self):
        """The whole screen as (width, height, rgb bytes)."""
        self.run("import", "-silent", "-window", "root", "-depth", "8", self.shot)
        with open(self.shot, "rb") as f:
            data = f.read()
        # Binary PPM: "P6\n<w> <h>\n<max>\n" then the pixels.
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        width, height = int(m.group(1)), int(m.group(2))
        return width, height, data[m.end():]

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))
        self.run("xdotool", "click", "1")

    def key(self, name):
        self.run("xdotool", "key", name)


def pixel(image, x, y):
    width, _, rgb = image
    i = 3 * (y * width + x)
    return rgb[i], rgb[i + 1], rgb[i + 2]


def is_black_stone(rgb):
    return max(rgb) < 90


def is_white_stone(rgb):
    return min(rgb) > 170  # the wood has little blue, a white stone a lot


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = sys.argv[1]
    for tool in ("Xvfb", "xwininfo", "xdotool", "import"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return 77

    workdir = tempfile.mkdtemp(prefix="quillfen-e2e-")
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x900x24", "-nolisten",
                             "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        wait_for("the X server", lambda: os.path.exists(f"/tmp/.X11-unix/X{display}"))
        screen = Screen(display, workdir)
        wait_for("the X server to answer", lambda: screen.run("xwininfo", "-root",
                                                               check=False).returncode == 0)

        env = dict(screen.env, QT_QPA_PLATFORM="xcb")
        game = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)

        def find_window():
            for wid, name, w, h, x, y in screen.top_windows():
                if (w, h) == WINDOW_SIZE and screen.is_viewable(wid):
                    return (wid, x, y)
            return None

        wid, left, top = wait_for("the 860 x 630 window", find_window)
        print(f"window {wid} at ({left}, {top})")

        def at(point):
            return (left + point[0], top + point[1])

        # The opening animation grows the window from its centre: it is over once the corners
        # of the board picture are on the screen.
        def fully_open():
            image = screen.grab()
            corners = [pixel(image, *at(p)) for p in ((2, 2), (857, 2), (2, 627), (857, 627))]
            return all(max(c) > 25 for c in corners)

        wait_for("the opening animation to end", fully_open)

        screen.click(*at(START_BUTTON))
        # The start button's first tick repaints the board; then the stone.
        time.sleep(0.2)
        screen.click(*at(CENTRE))

        def reply():
            image = screen.grab()
            if not is_black_stone(pixel(image, *at(CENTRE))):
                return None
            for x in range(4, 11):
                for y in range(4, 11):
                    if (x, y) != (7, 7) and is_white_stone(pixel(image, *at(intersection(x, y)))):
                        return (x, y)
            return None

        white = wait_for("the human's stone and the computer's reply", reply)
        print(f"black stone at (7, 7), the computer answered at {white}")

        screen.click(*at(EXIT_BUTTON))

        def question():
            for wid2, name, w, h, x, y in screen.top_windows():
                if wid2 != wid and name == "Tessaroll" and screen.is_viewable(wid2):
                    return (wid2, x, y, w, h)
            return None

        box, bx, by, bw, bh = wait_for('the question "退出吗？"', question)
        # Give the box the keyboard focus, then take its default button: Yes.
        screen.click(bx + bw // 2, by + 12)
        screen.key("Return")

        code = wait_for("the program to end", lambda: game.poll() is not None or None)
        code = game.returncode
        output = game.stdout.read()
        if code != 0:
            raise SystemExit(f"FAIL: the program ended with status {code}\n{output}")
        print("the program ended cleanly")
        return 0
    finally:
        if game and game.poll() is None:
            game.kill()
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
