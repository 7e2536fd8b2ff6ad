#!/usr/bin/env python3
"""Sound and shutdown figures of the real program, on a private Xvfb and PulseAudio server.

1. Idle: with the window open and no sound playing, the CPU time over IDLE_SECONDS of the
   game's threads other than the main one (the sound threads and Qt's helpers, listed by name)
   and of the PulseAudio server.
2. Escape while a winning run burns: starts a game, places black stones far from the computer's
   until the computer makes five and its end jingle starts (seen as a "game jingle" stream on
   the server), presses Escape, and prints how long the window and the process took to go.

Usage: bench/sound_shutdown.py path/to/quillfen [runs]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 10.0
START_BUTTON = (749 + 27, 199 + 15)
WINDOW_SIZE = (860, 630)
# Far from the centre, where the computer opens and builds its line; never five in a row.
HUMAN_POINTS = [(x, y) for y in (0, 14, 2, 12) for x in range(0, 15, 2)]


def wait_for(condition, what, deadline=60.0, interval=0.05):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(interval)
    raise SystemExit(f"timed out waiting for {what}")


def free_display():
    for n in range(150, 250):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise SystemExit("no free X display number")


def cpu_ticks(path):
    """utime + stime of a /proc stat file, in clock ticks."""
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def thread_ticks(pid):
    ticks = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            ticks[(int(tid), name)] = cpu_ticks(f"/proc/{pid}/task/{tid}/stat")
        except OSError:
            pass
    return ticks


class Session:
    def __init__(self, program, workdir):
        self.workdir = workdir
        self.display = free_display()
        self.xvfb = subprocess.Popen(["Xvfb", f":{self.display}", "-screen", "0", "1280x900x24",
                                      "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        runtime = os.path.join(workdir, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, DISPLAY=f":{self.display}", XDG_RUNTIME_DIR=runtime,
                        HOME=workdir, QT_QPA_PLATFORM="xcb")
        self.server = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
             "--load=module-null-sink sink_name=nullsink",
             "--load=module-native-protocol-unix"], env=self.env, stderr=subprocess.DEVNULL)
        socket = os.path.join(runtime, "pulse", "native")
        wait_for(lambda: os.path.exists(socket), "PulseAudio")
        wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{self.display}"), "Xvfb")
        self.env["PULSE_SERVER"] = "unix:" + socket
        self.game = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = wait_for(self.find_window, "the window")
        time.sleep(2.0)  # the opening animation and sound

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)

    def find_window(self):
        out = self.run("xwininfo", "-root", "-children").stdout
        for line in out.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
            if m and (int(m.group(2)), int(m.group(3))) == WINDOW_SIZE:
                if "IsViewable" in self.run("xwininfo", "-id", m.group(1)).stdout:
                    return (m.group(1), int(m.group(4)), int(m.group(5)))
        return None

    def click(self, x, y):
        _, left, top = self.window
        self.run("xdotool", "mousemove", str(left + x), str(top + y), "click", "1")

    def jingle_playing(self):
        return 'media.name = "game jingle"' in self.run("pactl", "list", "sink-inputs").stdout

    def idle_cpu(self):
        pid = self.game.pid
        before, server_before = thread_ticks(pid), cpu_ticks(f"/proc/{self.server.pid}/stat")
        time.sleep(IDLE_SECONDS)
        after, server_after = thread_ticks(pid), cpu_ticks(f"/proc/{self.server.pid}/stat")
        hz = os.sysconf("SC_CLK_TCK")
        threads = {key: (after[key] - before.get(key, 0)) / hz for key in after if key[0] != pid}
        return threads, (server_after - server_before) / hz

    def escape_while_burning(self):
        self.click(*START_BUTTON)
        time.sleep(0.3)
        for x, y in HUMAN_POINTS:
            self.click(30 + 40 * x, 30 + 40 * y)
            try:
                wait_for(self.jingle_playing, "the jingle", deadline=0.6, interval=0.02)
                break
            except SystemExit:
                continue
        else:
            raise SystemExit("the computer did not win")
        time.sleep(0.2)  # well inside the 1.75 s jingle
        pressed = time.monotonic()
        self.run("xdotool", "key", "Escape")
        wait_for(lambda: self.find_window() is None, "the window to go", interval=0.01)
        window_gone = time.monotonic() - pressed
        self.game.wait(timeout=30)
        process_gone = time.monotonic() - pressed
        return window_gone, process_gone

    def close(self):
        for p in (self.game, self.server, self.xvfb):
            if p.poll() is None:
                p.terminate()
                p.wait(timeout=10)


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 3
    for tool in ("Xvfb", "xwininfo", "xdotool", "pulseaudio", "pactl"):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is not installed")
    for run in range(runs):
        workdir = tempfile.mkdtemp(prefix="quillfen-sound-bench-")
        session = Session(program, workdir)
        try:
            if run == 0:
                threads, server = session.idle_cpu()
                busy = {f"{name}[{tid}]": s for (tid, name), s in threads.items() if s > 0}
                print(f"idle {IDLE_SECONDS:.0f} s: game threads other than the main one "
                      f"{sum(threads.values()):.2f} s CPU {busy}; PulseAudio server {server:.2f} s")
            window, process = session.escape_while_burning()
            print(f"Escape while burning: window gone after {window * 1000:.0f} ms, "
                  f"process ended after {process * 1000:.0f} ms")
        finally:
            session.close()
            shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
