#!/usr/bin/env python3
"""The real window speaks the locale's language, on a private X server.

At LANG=en_US.UTF-8 the four button faces and the game's name in the strip are the English
pictures of res/, and the exit question comes up in English; at LANG=C the same window shows
the Chinese pictures, as it always has. The question's text is told apart by its shape, not by
any font: "Exit the game?" is a line about seven em long, "退出吗？" four full-width glyphs, so
the English line is the longer of the two by far.

Usage: language_e2e.py path/to/quillfen
Exit status 77 means the tools it needs are missing (the test is then reported as skipped).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (EXIT_BUTTON, SKIP, Desktop, Game, load_picture, missing_tools, pixel,
                     wait_for)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "res", "bitmaps")

# Where the window puts its buttons (top-left, 1x) and the pictures they show before a game.
FACES = {"settings_normal": (749, 139), "start_normal": (749, 199),
         "undo_normal": (749, 251), "exit_normal": (751, 309)}
BUTTON = (55, 31)
NAME_COLUMN = (696, 160, 32, 150)  # x, y, width, height of the game's name in the strip
# Rounding of one processor against another, and of X against the file: a few units.
TOLERANCE = 6


def difference(image, at, picture, origin, size, source=(0, 0)):
    """Mean and largest channel difference between the screen at window point `origin` and
    `picture` from `source`, over `size`."""
    total = largest = 0
    for y in range(size[1]):
        for x in range(size[0]):
            shown = pixel(image, *at((origin[0] + x, origin[1] + y)))
            drawn = pixel(picture, source[0] + x, source[1] + y)
            d = max(abs(a - b) for a, b in zip(shown, drawn))
            total += d
            largest = max(largest, d)
    return total / (size[0] * size[1]), largest


def pictures(language):
    folder = "en" if language == "en" else ""
    faces = {name: load_picture(os.path.join(RES, "buttons", folder, name + ".png"))
             for name in FACES}
    return faces, load_picture(os.path.join(RES, folder, "board.png"))


def question_width(desktop, box):
    """Width of the question's line: the extent of the ink in the box's upper half, where the
    text stands above the buttons, measured against the box's own background."""
    _, bx, by, bw, bh = box
    image = desktop.grab()
    background = pixel(image, bx + 2, by + bh // 4)
    left, right = bw, -1
    for y in range(by + 4, by + bh // 2):
        for x in range(bx + 4, bx + bw - 4):
            if max(abs(a - b) for a, b in zip(pixel(image, x, y), background)) > 80:
                left, right = min(left, x - bx), max(right, x - bx)
    return right - left + 1 if right >= left else 0


def check_window(desktop, program, locale, language):
    env = {"LANG": locale, "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    try:
        game = Game(desktop, program, env=env)
    except SystemExit:
        # Say what became of the program: ended (and how) or still running without a window.
        process = desktop.processes[-1]
        if process.poll() is None:
            print(f"{locale}: the program runs but shows no window")
        else:
            print(f"{locale}: the program ended with status {process.returncode}:\n"
                  f"{process.stdout.read()}")
        raise
    game.wait_open()
    desktop.move(*game.at((700, 600)))  # away from the buttons: no hover face
    image = wait_for("a still window", lambda: desktop.grab())
    own, board = pictures(language)
    other, other_board = pictures("zh" if language == "en" else "en")
    for name, spot in FACES.items():
        mean, largest = difference(image, game.at, own[name], spot, BUTTON)
        far, _ = difference(image, game.at, other[name], spot, BUTTON)
        print(f"{locale}: {name} differs by {mean:.2f} (at most {largest}) from its picture, "
              f"by {far:.2f} from the other language's")
        if largest > TOLERANCE or far < 5 * max(mean, 1):
            raise SystemExit(f"FAIL: at {locale} the {name} face is not the {language} picture")
    x, y, w, h = NAME_COLUMN
    mean, largest = difference(image, game.at, board, (x, y), (w, h), source=(x, y))
    if largest > TOLERANCE:
        raise SystemExit(f"FAIL: at {locale} the strip's name is not the {language} one")

    desktop.click(*game.at(EXIT_BUTTON))
    box = wait_for("the exit question", game.message_box)
    width = question_width(desktop, box)
    print(f"{locale}: the exit question's line is {width} pixels wide")
    game.answer_message("Return")  # Yes: the program ends
    code, output = game.wait_exit()
    if code != 0:
        raise SystemExit(f"FAIL: at {locale} the program ended with status {code}\n{output}")
    return width


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    missing = missing_tools("Xvfb", "xwininfo", "xdotool", "import", "xprop")
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)}")
        return SKIP
    with Desktop() as desktop:
        with desktop.photographed_on_failure("quillfen-language-e2e-failure.png"):
            english = check_window(desktop, sys.argv[1], "en_US.UTF-8", "en")
            chinese = check_window(desktop, sys.argv[1], "C", "zh")
    if not (chinese > 0 and english > 1.4 * chinese):
        raise SystemExit(f"FAIL: the English question ({english} px) is not the longer line "
                         f"against the Chinese one ({chinese} px)")
    print("English at en_US.UTF-8, Chinese at C: faces, strip and question")
    return 0


if __name__ == "__main__":
    sys.exit(main())
