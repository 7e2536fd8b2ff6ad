#!/usr/bin/env python3
"""Photographs a game in progress in the real Quillfen window, for the README.

Starts the game on a private Xvfb display (no window manager, so the window is exactly what the
program draws), waits for the opening animation, presses start, plays a few black stones with
xdotool, waiting each time for the computer's white answer, parks the pointer away from the
buttons (no tooltip in the picture) and saves the window's 860 x 630 pixels with ImageMagick's
`import`. Every wait is on a condition with a deadline, so a loaded machine is only slower.

Usage: tools/screenshot.py [path/to/quillfen] [output.png] [scale] [locale]
       (defaults: build/app/quillfen, docs/screenshot.png, 1 and C, from the source folder)
       A scale of 2 runs the game with QT_SCALE_FACTOR=2, as on a dense screen: the picture
       is then 1720 x 1260 device pixels. The locale becomes LANG (LANGUAGE, LC_ALL and
       LC_MESSAGES unset): C or zh_CN.UTF-8 shows the Chinese window, en_US.UTF-8 the English.
Needs: Xvfb, xdotool, xwininfo (x11-utils), import (imagemagick) -- all in scripts/setup.sh.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEADLINE = 60.0

SCALE = int(sys.argv[3]) if len(sys.argv) > 3 else 1
LOCALE = sys.argv[4] if len(sys.argv) > 4 else "C"
WINDOW_SIZE = (860 * SCALE, 630 * SCALE)
START_BUTTON = (749 + 27, 199 + 15)
# Black's stones in the order tried; a point the computer has taken is passed over.
BLACK_MOVES = [(7, 7), (8, 8), (6, 8), (8, 6), (9, 7), (6, 6), (7, 9)]
STONES_TO_PLAY = 4
PARKED_POINTER = (700, 600)  # on the wood at the right, away from the board and the buttons


def point(x, y):
    return (30 + 40 * x, 30 + 40 * y)


def device(p):
    return (p[0] * SCALE, p[1] * SCALE)


def wait_for(what, condition):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise SystemExit(f"timed out waiting for {what}")


class Display:
    def __init__(self, number, workdir):
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.ppm = os.path.join(workdir, "screen.ppm")

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True,
                              timeout=DEADLINE)

    def find_window(self):
        """(x, y) of the viewable 860 x 630 top-level window, or None."""
        tree = self.run("xwininfo", "-root", "-children", check=False).stdout
        for line in tree.splitlines():
            m = re.match(r"\s+(0x[0-9a-f]+) .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", line)
            if m and (int(m.group(2)), int(m.group(3))) == WINDOW_SIZE:
                info = self.run("xwininfo", "-id", m.group(1), check=False).stdout
                if "IsViewable" in info:
                    return int(m.group(4)), int(m.group(5))
        return None

    def grab(self):
        self.run("import", "-silent", "-window", "root", "-depth", "8", self.ppm)
        with open(self.ppm, "rb") as f:
            data = f.read()
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        return int(m.group(1)), data[m.end():]

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")


def pixel(image, x, y):
    width, rgb = image
    i = 3 * (y * width + x)
    return rgb[i], rgb[i + 1], rgb[i + 2]


def stone_at(image, x, y):
    # Off the grid lines, which are as dark as a black stone, but well inside any stone.
    rgb = pixel(image, x + 6 * SCALE, y + 6 * SCALE)
    if max(rgb) < 90:
        return "black"
    if min(rgb) > 170:
        return "white"
    return None


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/app/quillfen")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs/screenshot.png")
    for tool in ("Xvfb", "xdotool", "xwininfo", "import"):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is not installed (scripts/setup.sh installs it)")
    if not os.access(program, os.X_OK):
        raise SystemExit(f"{program} is not an executable; build first (scripts/build.sh)")

    number = next(n for n in range(120, 300) if not os.path.exists(f"/tmp/.X{n}-lock"))
    workdir = tempfile.mkdtemp(prefix="quillfen-shot-")
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0",
                             f"{1024 * SCALE}x{768 * SCALE}x24", "-nolisten",
                             "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        display = Display(number, workdir)
        wait_for("the X server", lambda: display.run("xwininfo", "-root",
                                                     check=False).returncode == 0)
        env = {k: v for k, v in display.env.items()
               if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        game = subprocess.Popen([program], env=dict(env, QT_QPA_PLATFORM="xcb",
                                                    QT_SCALE_FACTOR=str(SCALE), LANG=LOCALE),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        left, top = wait_for("the window", display.find_window)

        def at(p):
            d = device(p)
            return left + d[0], top + d[1]

        def fully_open():
            image = display.grab()
            corners = ((2, 2), (857, 2), (2, 627), (857, 627))  # logical
            return all(max(pixel(image, *at(c))) > 25 for c in corners)

        wait_for("the opening animation", fully_open)
        display.click(*at(START_BUTTON))
        time.sleep(0.3)  # the start button's first tick clears the board

        played = 0
        for move in BLACK_MOVES:
            if played == STONES_TO_PLAY:
                break
            image = display.grab()
            if stone_at(image, *at(point(*move))):
                continue
            whites = sum(stone_at(image, *at(point(x, y))) == "white"
                         for x in range(15) for y in range(15))
            display.click(*at(point(*move)))

            def answered():
                now = display.grab()
                count = sum(stone_at(now, *at(point(x, y))) == "white"
                            for x in range(15) for y in range(15))
                return stone_at(now, *at(point(*move))) == "black" and count > whites

            wait_for(f"the answer to {move}", answered)
            played += 1

        display.run("xdotool", "mousemove", *map(str, at(PARKED_POINTER)))
        time.sleep(0.5)  # a few ticks: the last-move marker settles on the computer's stone
        crop = f"{WINDOW_SIZE[0]}x{WINDOW_SIZE[1]}+{left}+{top}"
        display.run("import", "-silent", "-window", "root", "-crop", crop, "+repage",
                    "-strip", output)
        print(f"{output}: {played} black stones and their answers, from {program} in {LOCALE}")
        return 0
    finally:
        if game and game.poll() is None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
