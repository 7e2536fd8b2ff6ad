"""A private X desktop for driving the real Quillfen window: Xvfb, optionally a window manager,
the game process, screenshots, pointer and keys, and the process's CPU time.

Every wait is on a condition with a generous deadline, so a loaded machine only makes things
slower. The only sleeps are the pace of a hand (a press held, a drag's steps) and the interval
between two looks at a condition. Used by the end-to-end tests and by bench/idle_cpu.py.
"""
import contextlib
import glob
import os
import random
import re
import shutil
import subprocess
import tempfile
import time

DEADLINE = 60.0  # seconds for any one condition
SKIP = 77  # exit status CTest reports as skipped

# Client geometry of the window.
WINDOW_SIZE = (860, 630)
START_BUTTON = (749 + 27, 199 + 15)
UNDO_BUTTON = (749 + 27, 251 + 15)
EXIT_BUTTON = (751 + 27, 309 + 15)
CENTRE_CELL = (7, 7)
# A point of the right-hand strip that is neither board nor button: clicks there only drag.
STRIP_GRIP = (780, 560)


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


def start_button_greyed(image, at):
    """Whether the start button shows its greyed face, which it does from the moment a game has
    begun: its plate's mean chroma is about 10, that of its other faces about 90. `at` maps a
    window point to the screen pixel that shows it (at any scale)."""
    left, top = START_BUTTON[0] - 27, START_BUTTON[1] - 15
    samples = [pixel(image, *at((left + x, top + y)))
               for x in range(4, 51, 2) for y in range(4, 27, 2)]
    return sum(max(p) - min(p) for p in samples) / len(samples) < 30


def is_flame(rgb):
    """The flames' saturated orange, unlike wood, stones and the markers' pure colours."""
    r, g, b = rgb
    return r > 200 and 40 < g < 190 and b < 60


def burning(image, at):
    """Whether a winning run burns: flames on some intersection of the board. The computer's
    winning stone appears with its flames, on the same tick."""
    for x in range(15):
        for y in range(15):
            px, py = intersection(x, y)
            if sum(is_flame(pixel(image, *at((px + dx, py + dy))))
                   for dx in range(-12, 13, 4) for dy in range(-12, 13, 4)) >= 3:
                return True
    return False


def has_five(cells):
    """Whether the intersections `cells` hold five or more in a row, in any direction."""
    cells = set(cells)
    for x, y in cells:
        for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
            if all((x + k * dx, y + k * dy) in cells for k in range(1, 5)):
                return True
    return False


def missing_tools(*tools):
    return [tool for tool in tools if shutil.which(tool) is None]


def missing_for_weston(*tools):
    """What a run under weston's X11 back end lacks: `tools`, the back end, Qt's Wayland plugin."""
    missing = missing_tools("Xvfb", "xdotool", "import", "xwininfo", "xprop", "weston", *tools)
    if not glob.glob("/usr/lib/*/weston/../libweston-*/x11-backend.so"):
        missing.append("weston's X11 back end")
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        missing.append("qt6-wayland")
    return missing


def from_ppm(data):
    """(width, height, rgb bytes) of a binary PPM picture."""
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    return int(m.group(1)), int(m.group(2)), data[m.end():]


def load_picture(path):
    """A picture file (PNG, say) as (width, height, rgb bytes), through ImageMagick."""
    out = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True, timeout=DEADLINE)
    return from_ppm(out.stdout)


def pixel(image, x, y):
    width, _, rgb = image
    i = 3 * (y * width + x)
    return rgb[i], rgb[i + 1], rgb[i + 2]


def is_black_stone(rgb):
    return max(rgb) < 90


def is_white_stone(rgb):
    return min(rgb) > 170  # the wood has little blue, a white stone a lot


def stones_on(image, at):
    """{(x, y): 'b' | 'w'} of the stones in `image`, where `at` maps a window point to its
    pixel. Each intersection is read off the grid lines but well inside a stone."""
    stones = {}
    for x in range(15):
        for y in range(15):
            px, py = intersection(x, y)
            rgb = pixel(image, *at((px + 8, py + 8)))
            if is_black_stone(rgb):
                stones[(x, y)] = "b"
            elif is_white_stone(rgb):
                stones[(x, y)] = "w"
    return stones


def is_wood(rgb):
    return not is_black_stone(rgb) and not is_white_stone(rgb)


class Desktop:
    """Xvfb on a free display, with `wm` (e.g. "openbox") running on it when given."""

    def __init__(self, wm=None, screen="1280x900x24"):
        self.workdir = tempfile.mkdtemp(prefix="quillfen-e2e-")
        self.shot = os.path.join(self.workdir, "shot.ppm")
        self.processes = []
        self.display, self.xvfb = self.start_xvfb(screen)
        self.env = dict(os.environ, DISPLAY=f":{self.display}")
        self.env.pop("WAYLAND_DISPLAY", None)
        wait_for("the X server to answer",
                 lambda: self.run("xwininfo", "-root", check=False).returncode == 0)
        self.wm = None
        if wm:
            self.wm = self.spawn([wm], quiet=True)
            wait_for(f"{wm} to manage the screen", self.has_window_manager)

    @staticmethod
    def start_xvfb(screen):
        """Xvfb on a free display, far above the low numbers that other X servers (XWayland
        under a compositor started by a test beside this one) take: two servers on one number
        would leave clients talking to the wrong one."""
        rng = random.Random()
        for _ in range(30):
            n = rng.randint(200, 2000)
            if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
                continue
            xvfb = subprocess.Popen(
                # -noreset: by default the server resets when its last client leaves (the
                # check that it answers, a program that ended), and a client that connects
                # during the reset is refused.
                ["Xvfb", f":{n}", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            end = time.monotonic() + 10
            while time.monotonic() < end and xvfb.poll() is None:
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    return n, xvfb
                time.sleep(0.05)
            if xvfb.poll() is None:
                xvfb.kill()
            xvfb.wait()
        raise SystemExit("FAIL: Xvfb did not start on any free display")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait(timeout=10)
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)
        shutil.rmtree(self.workdir, ignore_errors=True)

    def __enter__(self):
        return self

    @contextlib.contextmanager
    def photographed_on_failure(self, name):
        """Saves what the screen showed when a check failed inside the block, for whoever reads
        the failure, as $TMPDIR/`name`."""
        try:
            yield
        except SystemExit:
            shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), name)
            self.grab(shot)
            print(f"screen at the failure: {shot}")
            raise

    def __exit__(self, *exc):
        self.close()

    def spawn(self, args, env=None, quiet=False):
        process = subprocess.Popen(
            args, env=dict(self.env, **(env or {})),
            stdout=subprocess.DEVNULL if quiet else subprocess.PIPE,
            stderr=subprocess.DEVNULL if quiet else subprocess.STDOUT, text=True)
        self.processes.append(process)
        return process

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True,
                              timeout=DEADLINE)

    def has_window_manager(self):
        out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout
        return "window id" in out

    # Windows -------------------------------------------------------------------------------

    def windows(self):
        """(id, name, width, height) of every window in the tree."""
        out = self.run("xwininfo", "-root", "-tree", check=False).stdout
        found = []
        for line in out.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)).*?(\d+)x(\d+)[+-]', line)
            if m:
                found.append((m.group(1), m.group(2) or "", int(m.group(3)), int(m.group(4))))
        return found

    def info(self, wid):
        """(viewable, absolute x, absolute y) of a window."""
        out = self.run("xwininfo", "-id", wid, check=False).stdout
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", out)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", out)
        if not x or not y:
            return False, 0, 0
        return "IsViewable" in out, int(x.group(1)), int(y.group(1))

    def find_window(self, name, size=None):
        for wid, wname, w, h in self.windows():
            if wname == name and (size is None or (w, h) == size):
                viewable, x, y = self.info(wid)
                if viewable:
                    return wid, x, y, w, h
        return None

    # Screen and input ----------------------------------------------------------------------

    def grab(self, path=None):
        """The whole screen as (width, height, rgb bytes); also saved as PNG when `path`."""
        self.run("import", "-silent", "-window", "root", "-depth", "8", self.shot)
        if path:
            self.run("/usr/bin/convert", self.shot, path)
        with open(self.shot, "rb") as f:
            return from_ppm(f.read())

    def pointer(self):
        out = self.run("xdotool", "getmouselocation").stdout
        m = re.search(r"x:(-?\d+) y:(-?\d+)", out)
        return int(m.group(1)), int(m.group(2))

    def move(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y):
        self.move(x, y)
        self.run("xdotool", "click", "1")

    def key(self, name):
        self.run("xdotool", "key", name)


def cpu_seconds(pid):
    """User plus system CPU time of a process so far (fields 14 and 15 of /proc/PID/stat)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


class Game:
    """The Quillfen process on a desktop and its 860 x 630 window; at QT_SCALE_FACTOR `scale`
    the X window has that many screen pixels per window pixel, and `at` maps between them."""

    def __init__(self, desktop, program, env=None, scale=1.0):
        self.desktop = desktop
        self.scale = scale
        env = dict({"QT_QPA_PLATFORM": "xcb"}, **(env or {}))
        if scale != 1.0:
            env["QT_SCALE_FACTOR"] = f"{scale:g}"
        self.process = desktop.spawn([program], env=env)
        size = tuple(round(n * scale) for n in WINDOW_SIZE)
        found = wait_for(f"the {size[0]} x {size[1]} window",
                         lambda: desktop.find_window("Quillfen", size))
        self.wid, self.left, self.top = found[0], found[1], found[2]

    def at(self, point):
        return (self.left + round(point[0] * self.scale), self.top + round(point[1] * self.scale))

    def position(self):
        _, x, y = self.desktop.info(self.wid)
        return x, y

    def refresh_position(self):
        self.left, self.top = self.position()

    def wait_open(self):
        """The opening animation is over once the corners of the board picture show."""
        def fully_open():
            image = self.desktop.grab()
            corners = [pixel(image, *self.at(p)) for p in ((2, 2), (857, 2), (2, 627), (857, 627))]
            return all(max(c) > 25 for c in corners)
        wait_for("the opening animation to end", fully_open)

    def board(self, image=None):
        """{(x, y): 'b' | 'w'} of the stones on the screen."""
        return stones_on(image or self.desktop.grab(), self.at)

    def game_started(self):
        return start_button_greyed(self.desktop.grab(), self.at)

    def message_box(self):
        for wid, name, w, h in self.desktop.windows():
            if wid != self.wid and name == "Tessaroll":
                viewable, x, y = self.desktop.info(wid)
                if viewable:
                    return wid, x, y, w, h
        return None

    def answer_message(self, key="Return"):
        box, bx, by, bw, bh = wait_for("a message box", self.message_box)
        # Give the box the keyboard focus, then take its default button.
        self.desktop.click(bx + bw // 2, by + 12)
        self.desktop.key(key)
        wait_for("the message box to close", lambda: not self.message_box())

    def cpu(self):
        return cpu_seconds(self.process.pid)

    def wait_exit(self):
        wait_for("the program to end", lambda: self.process.poll() is not None)
        return self.process.returncode, self.process.stdout.read()
