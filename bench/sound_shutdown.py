#!/usr/bin/env python3
"""Sound and shutdown figures of the real program, on a private Xvfb and PulseAudio server.

1. Idle: with the window open and no sound playing (from a few seconds after the opening
   sound), over IDLE_SECONDS: CPU time and wake-ups (context switches) of each of the game's
   threads other than the main one (the sound threads and Qt's helpers, listed by name), and the
   PulseAudio server's CPU time.
2. Escape while a winning run burns: starts a game, places black stones far from the computer's
   until the computer makes five and the jingle's worker thread appears, presses Escape, and
   prints how long the window and the process took to go.

With --no-server the program finds no PulseAudio server and plays through Qt's audio output
(silently, where the machine has no sound device); only the Escape figures are taken.

Usage: bench/sound_shutdown.py [--no-server] path/to/quillfen [runs]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Desktop, wait_for  # noqa: E402

IDLE_SECONDS = 20.0
SETTLE_SECONDS = 4.0  # the opening sound has played and the sound stream has come to rest
START_BUTTON = (749 + 27, 199 + 15)
WINDOW_SIZE = (860, 630)
# Far from the centre, where the computer opens and builds its line; never five in a row.
HUMAN_POINTS = [(x, y) for y in (0, 14, 2, 12) for x in range(0, 15, 2)]


def cpu_ticks(path):
    """utime + stime of a /proc stat file, in clock ticks."""
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def thread_usage(pid):
    """(CPU ns, context switches) of every thread but the main one, by (tid, name)."""
    usage = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        if int(tid) == pid:
            continue
        task = f"/proc/{pid}/task/{tid}"
        try:
            with open(f"{task}/comm") as f:
                name = f.read().strip()
            with open(f"{task}/schedstat") as f:
                cpu_ns = int(f.read().split()[0])
            with open(f"{task}/status") as f:
                switches = sum(int(line.split()[1]) for line in f
                               if line.startswith(("voluntary_ctxt", "nonvoluntary_ctxt")))
            usage[(int(tid), name)] = (cpu_ns, switches)
        except OSError:
            pass
    return usage


class Session:
    def __init__(self, program, workdir, with_server):
        self.workdir = workdir
        self.display, self.xvfb = Desktop.start_xvfb("1280x900x24")
        runtime = os.path.join(workdir, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, DISPLAY=f":{self.display}", XDG_RUNTIME_DIR=runtime,
                        HOME=workdir, QT_QPA_PLATFORM="xcb")
        socket = os.path.join(runtime, "pulse", "native")
        self.server = None
        if with_server:
            self.server = subprocess.Popen(
                ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                 "--load=module-null-sink sink_name=nullsink",
                 "--load=module-native-protocol-unix"], env=self.env, stderr=subprocess.DEVNULL)
            wait_for("PulseAudio", lambda: os.path.exists(socket))
        self.env["PULSE_SERVER"] = "unix:" + socket  # without a server: nobody answers there
        self.game = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = wait_for("the window", self.find_window)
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

    def program_threads(self):
        """Threads that carry the program's own name: the main one, sound feeders, the jingle."""
        with open(f"/proc/{self.game.pid}/comm") as f:
            name = f.read()
        count = 0
        for tid in os.listdir(f"/proc/{self.game.pid}/task"):
            try:
                with open(f"/proc/{self.game.pid}/task/{tid}/comm") as f:
                    count += f.read() == name
            except OSError:
                pass
        return count

    def idle_usage(self):
        pid = self.game.pid
        time.sleep(SETTLE_SECONDS)
        before, server_before = thread_usage(pid), cpu_ticks(f"/proc/{self.server.pid}/stat")
        time.sleep(IDLE_SECONDS)
        after, server_after = thread_usage(pid), cpu_ticks(f"/proc/{self.server.pid}/stat")
        threads = {}
        for key, (cpu_ns, switches) in after.items():
            cpu0, switches0 = before.get(key, (0, 0))
            threads[key] = ((cpu_ns - cpu0) / 1e6, (switches - switches0) / IDLE_SECONDS)
        return threads, (server_after - server_before) / os.sysconf("SC_CLK_TCK")

    def escape_while_burning(self):
        self.click(*START_BUTTON)
        time.sleep(0.3)
        threads = self.program_threads()
        for x, y in HUMAN_POINTS:
            self.click(30 + 40 * x, 30 + 40 * y)
            try:
                wait_for("the jingle", lambda: self.program_threads() > threads, deadline=0.6,
                         interval=0.02)
                break
            except SystemExit:
                continue
        else:
            raise SystemExit("the computer did not win")
        time.sleep(0.2)  # well inside the 1.75 s jingle
        pressed = time.monotonic()
        self.run("xdotool", "key", "Escape")
        wait_for("the window to go", lambda: self.find_window() is None, interval=0.01)
        window_gone = time.monotonic() - pressed
        self.game.wait(timeout=30)
        process_gone = time.monotonic() - pressed
        return window_gone, process_gone

    def close(self):
        for p in (self.game, self.server, self.xvfb):
            if p and p.poll() is None:
                p.terminate()
                p.wait(timeout=10)


def main():
    args = sys.argv[1:]
    with_server = "--no-server" not in args
    args = [a for a in args if a != "--no-server"]
    if len(args) not in (1, 2):
        raise SystemExit(__doc__)
    program = os.path.abspath(args[0])
    runs = int(args[1]) if len(args) == 2 else 3
    for tool in ("Xvfb", "xwininfo", "xdotool", "pulseaudio"):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is not installed")
    for run in range(runs):
        workdir = tempfile.mkdtemp(prefix="quillfen-sound-bench-")
        session = Session(program, workdir, with_server)
        try:
            if run == 0 and with_server:
                threads, server = session.idle_usage()
                print(f"idle {IDLE_SECONDS:.0f} s, threads other than the main one "
                      "(CPU ms, wake-ups per second):")
                for (tid, name), (cpu_ms, wakeups) in sorted(threads.items()):
                    print(f"  {name}[{tid}]: {cpu_ms:.1f} ms, {wakeups:.1f}/s")
                print(f"  PulseAudio server: {server * 1000:.0f} ms")
            window, process = session.escape_while_burning()
            print(f"Escape while burning: window gone after {window * 1000:.0f} ms, "
                  f"process ended after {process * 1000:.0f} ms")
        finally:
            session.close()
            shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
