#!/usr/bin/env python3
"""The Windows programs, run under wine on a private Xvfb, driven as a user would drive them.

Every run makes a fresh wine prefix in a temporary folder (no installer pop-ups, no debug noise)
and maps a Chinese font from Debian onto the name every Windows has for one. Windows' display
language is Chinese (wine takes it from LANG; the locale is compiled into a private folder), so
the game speaks its own language. Then, in turn:

  window     the 860 x 630 window appears; its opening animation shows the desktop around the
             growing picture
  play       start; a click on (7, 7) places black and the answer lands in the centre 7 x 7
             square; the red hover bracket follows the pointer; undo takes the exchange back
  to-the-end a game played to its end (black plays out of the way, the computer makes five):
             the run burns and the end message shows
  drag       under a window manager: a quick click on the strip moves nothing; a press, move
             and release drags the window by the distance moved, it stays where it was
             dropped when the pointer moves on, and Escape still reaches it
  exit       退出 -> Yes ends the process with status 0; Escape ends it at once
  language   under an English display language the faces are the English pictures, under a
             Chinese one the Chinese
  dense      at 200 % (192 dpi) the window is 1720 x 1260 pixels and shows the board drawn at
             2x, not the 1x board enlarged
  pbrain     pbrain-quillfen.exe answers the protocol
  installer  the installer installs silently; the installed program starts from its installed
             path; the uninstaller leaves nothing behind

Usage: wine_e2e.py BUILD_DIR [--only NAME ...] [--shots DIR]
Screenshots of the window, a dialog with Chinese text and the installer go to --shots.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import (CENTRE_CELL, EXIT_BUTTON, START_BUTTON, STRIP_GRIP, UNDO_BUTTON, WINDOW_SIZE,
                     Desktop, Game, intersection, pixel, stones_on, wait_for)
from desktop import load_picture
from language_e2e import BUTTON, FACES, RES, TOLERANCE, difference, pictures

# Names every Windows has for its Chinese interface faces, served here by Debian's font.
CHINESE_FACES = ("Microsoft YaHei", "Microsoft YaHei UI", "SimSun", "NSimSun")
DEBIAN_CHINESE_FACE = "WenQuanYi Micro Hei"
DESKTOP_COLOUR = (0x3A, 0x6E, 0xA5)  # a desktop that no part of the game's window matches
SCREEN = (1920, 1400)  # room for the window at 200 %
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillfen"


class Wine:
    """A fresh wine prefix on `desktop`'s display."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.prefix = tempfile.mkdtemp(prefix="quillfen-wine-")
        self.env = {
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            # No Mono or Gecko installer pop-ups, no menu entries on the host.
            "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=",
            "WINEARCH": "win64",
        }
        # The display languages the checks use, compiled beside the prefix: wine reads the
        # language from LANG, and glibc finds a locale in LOCPATH without a system-wide one.
        locales = os.path.join(self.prefix, "locales")
        os.makedirs(locales)
        for name, source in (("zh_CN.UTF-8", "zh_CN"), ("en_US.UTF-8", "en_US")):
            subprocess.run(["localedef", "-i", source, "-f", "UTF-8",
                            os.path.join(locales, name)], check=True, capture_output=True)
        self.env.update({"LOCPATH": locales, "LANG": "zh_CN.UTF-8", "LC_ALL": "",
                         "LC_MESSAGES": "", "LANGUAGE": ""})
        self.wine = shutil.which("wine64") or "/usr/lib/wine/wine64"
        if not os.path.exists(self.wine):
            self.wine = shutil.which("wine")
        self.run("wineboot", "--init", timeout=300)
        for face in CHINESE_FACES:
            self.run("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", face,
                     "/t", "REG_SZ", "/d", DEBIAN_CHINESE_FACE, "/f")
        self.run_host("wineserver", "-w")

    def run_host(self, *args, timeout=120):
        return subprocess.run(args, env=dict(self.desktop.env, **self.env), timeout=timeout,
                              capture_output=True, text=True, errors="replace")

    def run(self, *args, timeout=120, stdin=None):
        return subprocess.run([self.wine, *args], env=dict(self.desktop.env, **self.env),
                              timeout=timeout, capture_output=True, text=True, input=stdin,
                              errors="replace")

    def spawn(self, *args, env=None):
        return self.desktop.spawn([self.wine, *args], env=dict(self.env, **(env or {})),
                                  quiet=True)

    def c_drive(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def close(self):
        self.run_host("wineserver", "-k")
        shutil.rmtree(self.prefix, ignore_errors=True)


class WineGame(Game):
    """quillfen.exe under wine, its window and its screen: the Linux runs' game, started through
    wine."""

    def __init__(self, wine, program, env=None, size=WINDOW_SIZE):
        self.wine = wine
        self.desktop = wine.desktop
        self.scale = 1.0
        self.started = time.monotonic()
        self.process = wine.spawn(program, env=env)
        found = wait_for(f"the {size[0]} x {size[1]} window",
                         lambda: self.desktop.find_window("Quillfen", size), deadline=120)
        self.opened_after = time.monotonic() - self.started
        self.wid, self.left, self.top = found[0], found[1], found[2]

    def fully_open(self, scale=1):
        """The picture fills the window: its corners show the board, not the desktop."""
        image = self.desktop.grab()
        corners = [pixel(image, self.left + x * scale, self.top + y * scale)
                   for x, y in ((2, 2), (857, 2), (2, 627), (857, 627))]
        return all(max(c) > 25 and c != DESKTOP_COLOUR for c in corners)

    def wait_exit(self, deadline=60):
        wait_for("the program to end", lambda: self.process.poll() is not None, deadline)
        return self.process.returncode


def near(a, b, tolerance=40):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def shot(desktop, shots, name):
    if shots:
        desktop.grab(os.path.join(shots, name))
        print(f"  screenshot: {os.path.join(shots, name)}")


def start_and_wait_empty(game):
    game.desktop.click(*game.at(START_BUTTON))
    wait_for("a new, empty board", lambda: not game.board())


# The checks ------------------------------------------------------------------------------


def check_window(wine, build, shots):
    game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"))
    desktop = game.desktop
    # While the window grows from its centre, the desktop shows around the picture.
    def growing_frame():
        image = desktop.grab()
        centre = pixel(image, *game.at((430, 315)))
        corner = pixel(image, *game.at((3, 3)))
        return image if max(centre) > 25 and near(corner, DESKTOP_COLOUR, 12) else None
    if game.fully_open():
        raise SystemExit("FAIL: the window showed fully open at once, without its animation")
    wait_for("a frame of the opening animation with the desktop around the picture",
             growing_frame, deadline=30, interval=0.02)
    wait_for("the opening animation to end", game.fully_open)
    print(f"  the window appeared {game.opened_after:.1f} s after wine started it")
    shot(desktop, shots, "window.png")
    game.desktop.key("Escape")
    if game.wait_exit() != 0:
        raise SystemExit("FAIL: Escape did not end the program with status 0")


def hover_bracket_at(game, cell):
    """Whether the red hover bracket shows around `cell`: pure red pixels in its square."""
    image = game.desktop.grab()
    cx, cy = intersection(*cell)
    reds = 0
    for dx in range(-20, 21):
        for dy in (-19, -18, -17, 17, 18, 19):
            r, g, b = pixel(image, *game.at((cx + dx, cy + dy)))
            reds += r > 200 and g < 60 and b < 60
    return reds >= 6


def check_play(wine, build, shots):
    game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"))
    desktop = game.desktop
    wait_for("the opening animation to end", game.fully_open)
    start_and_wait_empty(game)
    desktop.click(*game.at(intersection(*CENTRE_CELL)))

    def reply():
        stones = game.board()
        whites = [c for c, colour in stones.items() if colour == "w"]
        return whites[0] if stones.get(CENTRE_CELL) == "b" and len(whites) == 1 else None
    white = wait_for("black on (7, 7) and the computer's answer", reply)
    if not all(4 <= v <= 10 for v in white):
        raise SystemExit(f"FAIL: the first answer {white} is outside the centre 7 x 7 square")
    print(f"  black at {CENTRE_CELL}, white answered at {white}")

    for cell in ((3, 3), (11, 4)):
        desktop.move(*game.at(intersection(*cell)))
        wait_for(f"the hover bracket at {cell}", lambda: hover_bracket_at(game, cell), 20)
    if hover_bracket_at(game, (3, 3)):
        raise SystemExit("FAIL: the hover bracket stayed behind at (3, 3)")
    shot(desktop, shots, "playing.png")

    desktop.click(*game.at(UNDO_BUTTON))
    wait_for("undo to take the exchange back", lambda: not game.board())
    desktop.key("Escape")
    if game.wait_exit() != 0:
        raise SystemExit("FAIL: Escape did not end the program with status 0")


def flames_on(image, game, cells):
    """Cells of `cells` (white stones a moment ago) that burn: the stone no longer reads as
    white, and its square shows the flames' orange."""
    now = stones_on(image, game.at)
    burning = []
    for cell in cells:
        if now.get(cell) == "w":
            continue
        cx, cy = intersection(*cell)
        orange = 0
        for dx in range(-14, 15, 2):
            for dy in range(-14, 15, 2):
                r, g, b = pixel(image, *game.at((cx + dx, cy + dy)))
                orange += r > 235 and 90 < g < 200 and b < 80
        if orange >= 3:
            burning.append(cell)
    return burning


def check_to_the_end(wine, build, shots):
    """Black plays along the top edge, out of the way; the computer builds its five."""
    game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"))
    desktop = game.desktop
    wait_for("the opening animation to end", game.fully_open)
    start_and_wait_empty(game)
    edge = [(x, 0) for x in range(0, 15, 2)] + [(x, 14) for x in range(0, 15, 2)] + \
           [(0, y) for y in range(2, 13, 2)] + [(14, y) for y in range(2, 13, 2)]
    whites = []
    for move in range(len(edge)):
        stones = game.board()
        cell = next(c for c in edge if c not in stones)
        desktop.click(*game.at(intersection(*cell)))
        expected_whites = move + 1

        def answered():
            if game.message_box():
                return "over"
            now = game.board()
            count = sum(1 for c in now.values() if c == "w")
            if now.get(cell) == "b" and count >= expected_whites:
                return now
            return "burning" if len(flames_on(desktop.grab(), game, whites)) >= 3 else None
        state = wait_for(f"the answer to black's move {move + 1}", answered)
        if state == "over":
            raise SystemExit("FAIL: the end message came without a burning run before it")
        if state == "burning":
            break
        whites = [c for c, v in state.items() if v == "w"]
    else:
        raise SystemExit("FAIL: the computer never made five")

    # The run burns while the jingle plays: flames over white stones, and no message yet.
    burning = flames_on(desktop.grab(), game, whites)
    if len(burning) < 3 or game.message_box():
        raise SystemExit("FAIL: the run stopped burning at once: the jingle took no time")
    shot(desktop, shots, "burning.png")
    print(f"  the computer's run burns, flames seen on {burning}")
    wait_for("the end-of-game message", game.message_box)
    shot(desktop, shots, "end-message.png")
    game.answer_message()
    desktop.key("Escape")
    if game.wait_exit() != 0:
        raise SystemExit("FAIL: Escape did not end the program with status 0")


def check_drag(wine, build, shots):
    """On a desktop of its own with a window manager (openbox), where wine hands the move to the
    manager as on a real Windows desktop the system moves the window; without one, wine's own
    move loop leaves the keyboard focus nowhere afterwards."""
    with Desktop(wm="openbox", screen="%dx%dx24" % SCREEN) as managed:
        own = Wine(managed)
        try:
            drag_the_window(own, build)
        finally:
            own.close()


def drag_the_window(wine, build):
    game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"))
    desktop = game.desktop
    wait_for("the opening animation to end", game.fully_open)

    def position():
        _, x, y = desktop.info(game.wid)
        return x, y
    start = position()
    # A quick click on the strip is no drag.
    desktop.click(*game.at(STRIP_GRIP))
    grip = game.at(STRIP_GRIP)
    desktop.move(*grip)
    desktop.run("xdotool", "mousedown", "1")
    for step in range(1, 11):
        desktop.move(grip[0] - 6 * step, grip[1] - 4 * step)
        wait_for("the pointer to move", lambda: desktop.pointer() ==
                 (grip[0] - 6 * step, grip[1] - 4 * step))
    desktop.run("xdotool", "mouseup", "1")

    def dragged():
        x, y = position()
        return start[0] - 60 <= x <= start[0] - 30 and start[1] - 40 <= y <= start[1] - 20
    wait_for(f"the window to be dragged from {start} towards {(start[0] - 60, start[1] - 40)}",
             dragged, deadline=20)
    dropped = position()
    # Let go means let go: moving on, the pointer leaves the window where it was dropped. The
    # window's picture at the new place shows that the move has been seen by then.
    desktop.move(grip[0] + 100, grip[1] + 50)
    wait_for("the pointer to move on", lambda: desktop.pointer() == (grip[0] + 100, grip[1] + 50))
    game.left, game.top = dropped
    wait_for("the window drawn where it was dropped", game.fully_open)
    if position() != dropped:
        raise SystemExit(f"FAIL: the window kept moving after the drag: {position()}")
    print(f"  under openbox: dragged from {start} to {dropped}, and it stayed there")
    desktop.key("Escape")  # the window still has the keyboard
    if game.wait_exit() != 0:
        raise SystemExit("FAIL: Escape after the drag did not end the program with status 0")


def check_exit(wine, build, shots):
    game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"))
    desktop = game.desktop
    wait_for("the opening animation to end", game.fully_open)
    desktop.click(*game.at(EXIT_BUTTON))
    wait_for("the exit question", game.message_box)
    shot(desktop, shots, "exit-question.png")
    game.answer_message("Return")  # the default button is 是 (Yes)
    status = game.wait_exit()
    if status != 0:
        raise SystemExit(f"FAIL: 退出 -> Yes ended the program with status {status}")
    print("  退出 -> 是: the program ended with status 0")


def check_language(wine, build, shots):
    for locale, language in (("en_US.UTF-8", "en"), ("zh_CN.UTF-8", "zh")):
        game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"), env={"LANG": locale})
        desktop = game.desktop
        wait_for("the opening animation to end", game.fully_open)
        desktop.move(*game.at((700, 600)))  # away from the buttons: no hover face
        image = desktop.grab()
        own, _ = pictures(language)
        other, _ = pictures("zh" if language == "en" else "en")
        for name, spot in FACES.items():
            mean, largest = difference(image, game.at, own[name], spot, BUTTON)
            far, _ = difference(image, game.at, other[name], spot, BUTTON)
            if largest > TOLERANCE or far < 5 * max(mean, 1):
                raise SystemExit(f"FAIL: at {locale} the {name} face is not the {language} one "
                                 f"(differs by {mean:.2f}, from the other by {far:.2f})")
        if language == "en":
            shot(desktop, shots, "window-english.png")
        print(f"  {locale}: the four faces are the {language} pictures")
        desktop.key("Escape")
        game.wait_exit()


def check_dense(wine, build, shots):
    desktop_key = r"HKCU\Control Panel\Desktop"
    # Read by each program as it starts, from the running wine server.
    wine.run("reg", "add", desktop_key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "192", "/f")
    try:
        game = WineGame(wine, os.path.join(build, "app", "quillfen.exe"),
                        size=(2 * WINDOW_SIZE[0], 2 * WINDOW_SIZE[1]))
        desktop = game.desktop
        wait_for("the opening animation to end", lambda: game.fully_open(scale=2))
        image = desktop.grab()
        shot(desktop, shots, "window-200.png")
        # The board's picture in device pixels, as drawn at 2x and as the 1x one enlarged.
        sharp = load_picture(os.path.join(RES, "board@2x.png"))
        area = (80, 80, 240, 240)  # grid lines and wood, away from the buttons and stones
        def mean_difference(picture, scale):
            total = 0
            for y in range(area[1], area[1] + area[3]):
                for x in range(area[0], area[0] + area[2]):
                    shown = pixel(image, game.left + x, game.top + y)
                    drawn = pixel(picture, x // scale, y // scale)
                    total += max(abs(a - b) for a, b in zip(shown, drawn))
            return total / (area[2] * area[3])
        to_sharp = mean_difference(sharp, 1)
        to_enlarged = mean_difference(load_picture(os.path.join(RES, "board.png")), 2)
        print(f"  at 200 %: 1720 x 1260, the board differs by {to_sharp:.2f} from the 2x "
              f"picture and by {to_enlarged:.2f} from the 1x one enlarged")
        # The 2x drawing shows as it is (a rounding unit at most); the 1x one enlarged differs
        # from it everywhere in the grain, by most of a unit on average.
        if to_sharp > 0.25 or to_enlarged < 2 * to_sharp:
            raise SystemExit("FAIL: at 200 % the board is not the one drawn at 2x")
        desktop.key("Escape")
        game.wait_exit()
    finally:
        wine.run("reg", "add", desktop_key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "96",
                 "/f")


def registry_has(wine, key):
    return wine.run("reg", "query", key).returncode == 0


def check_installer(wine, build, shots):
    dist = os.path.join(build, "dist")
    setup = next(os.path.join(dist, f) for f in os.listdir(dist) if f.endswith("-setup.exe"))
    if shots:
        # The installer's first page, for a person to look at; then cancelled.
        shown = wine.spawn(setup)
        wait_for("the installer's window", lambda: any(
            "Quillfen" in name for _, name, _, _ in wine.desktop.windows()), deadline=60)
        time.sleep(0.5)  # for the screenshot only: the page draws itself in parts
        shot(wine.desktop, shots, "installer.png")
        shown.kill()
        wine.run_host("wineserver", "-k")

    result = wine.run(setup, "/S", timeout=300)
    if result.returncode != 0:
        raise SystemExit(f"FAIL: the silent install ended with status {result.returncode}")
    folder = wine.c_drive("Program Files", "Quillfen")
    installed = [os.path.join(folder, f) for f in
                 ("quillfen.exe", "pbrain-quillfen.exe", "README.txt", "uninstall.exe")]
    shortcut = wine.c_drive("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                            "Quillfen.lnk")
    missing = [p for p in installed + [shortcut] if not os.path.exists(p)]
    if missing:
        raise SystemExit(f"FAIL: the install left out {missing}")
    entry = wine.run("reg", "query", UNINSTALL_KEY).stdout
    for value in ("DisplayName", "DisplayVersion", "DisplayIcon", "UninstallString"):
        if value not in entry:
            raise SystemExit(f"FAIL: the programs list entry lacks {value}:\n{entry}")
    print("  installed: both programs, the shortcut and the programs-list entry")

    game = WineGame(wine, r"C:\Program Files\Quillfen\quillfen.exe")
    wait_for("the installed program's window to open", game.fully_open)
    game.desktop.key("Escape")
    game.wait_exit()
    print("  the installed program starts from C:\\Program Files\\Quillfen")

    wine.run(r"C:\Program Files\Quillfen\uninstall.exe", "/S", timeout=120)
    # The uninstaller runs on from a copy of itself and returns at once.
    wait_for("the uninstaller to remove the folder", lambda: not os.path.exists(folder), 120)
    wine.run_host("wineserver", "-w")
    left = [p for p in [shortcut] if os.path.exists(p)]
    if left or registry_has(wine, UNINSTALL_KEY):
        raise SystemExit(f"FAIL: the uninstaller left {left or UNINSTALL_KEY} behind")
    print("  uninstalled: folder, shortcut and entry gone")


def check_pbrain(wine, build, shots):
    brain = os.path.join(build, "pbrain", "pbrain-quillfen.exe")
    # The input simply ends: END would stop the last search before its move.
    session = "START 15\nBEGIN\nTURN 7,8\nABOUT\n"
    result = wine.run(brain, stdin=session, timeout=120)
    lines = [line.strip() for line in result.stdout.splitlines()
             if line.strip() and not line.startswith("MESSAGE")]

    def is_move(line):
        parts = line.split(",")
        return len(parts) == 2 and all(p.isdigit() and int(p) < 15 for p in parts)
    moves = [line for line in lines if is_move(line)]
    about = [line for line in lines if line.startswith('name="')]
    if not lines or lines[0] != "OK" or len(moves) != 2 or moves[1] == "7,8" or len(about) != 1:
        raise SystemExit(f"FAIL: the brain answered {lines!r}")
    print(f"  pbrain-quillfen.exe: OK, opened at {moves[0]}, answered 7,8 at {moves[1]}, "
          f"and told its name")


CHECKS = {
    "window": check_window,
    "play": check_play,
    "to-the-end": check_to_the_end,
    "drag": check_drag,
    "exit": check_exit,
    "language": check_language,
    "dense": check_dense,
    "pbrain": check_pbrain,
    "installer": check_installer,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--only", nargs="*", choices=list(CHECKS), default=list(CHECKS))
    parser.add_argument("--shots")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    failed = []
    with Desktop(screen="%dx%dx24" % SCREEN) as desktop:
        began = time.monotonic()
        wine = Wine(desktop)
        print(f"a fresh wine prefix in {time.monotonic() - began:.0f} s")
        # A desktop of one colour: a window of it under everything (wine clears the root window
        # as it starts, and Xvfb's root shows black whatever its background says).
        backdrop = os.path.join(desktop.workdir, "backdrop.png")
        width, height = SCREEN
        desktop.run("convert", "-size", f"{width}x{height}",
                    "xc:#%02x%02x%02x" % DESKTOP_COLOUR, backdrop)
        desktop.spawn(["display", "-geometry", f"+0+0", "-title", "backdrop", backdrop],
                      quiet=True)
        wait_for("the coloured desktop",
                 lambda: pixel(desktop.grab(), 5, 5) == DESKTOP_COLOUR)
        try:
            for name in args.only:  # the installer comes last: it changes the prefix
                began = time.monotonic()
                try:
                    print(f"{name}:")
                    CHECKS[name](wine, os.path.abspath(args.build), args.shots)
                    print(f"PASS {name} ({time.monotonic() - began:.0f} s)")
                except SystemExit as failure:
                    shot(desktop, os.environ.get("TMPDIR", "/tmp"), f"wine-{name}-failure.png")
                    print(f"{failure}\nFAIL {name}")
                    failed.append(name)
                    wine.run_host("wineserver", "-k")  # nothing of a failed check lingers
        finally:
            wine.close()
    if failed:
        print(f"failed: {' '.join(failed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
