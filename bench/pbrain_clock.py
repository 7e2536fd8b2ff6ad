#!/usr/bin/env python3
"""Times pbrain-quillfen's answers through its pipes, as a manager sees them.

  pbrain_clock.py BRAIN depths [--to N]
      Every position at fixed depths 1..N (INFO max_depth, no clock): wall and CPU time per move.
  pbrain_clock.py BRAIN clock --turn MS [--match MS --left MS] [--max-depth N]
      Every position under a clock: wall time from the last line of the request to the move
      (worst, median) and the depths the brain reports in its MESSAGE lines.

The positions are late middle games drawn from a fixed seed: clustered stones like real play,
with no five on the board and none on offer to either side, so every answer needs a search.
Figures depend on the machine and its load; compare runs made side by side.
"""
import argparse
import os
import re
import select
import statistics
import subprocess
import sys
import time

SIZE = 15
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))
HANG_GUARD_S = 600


class Lcg:
    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) & 0xFFFFFFFF

    def below(self, bound):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) % bound


def run_length(board, x, y, who):
    best = 0
    for dx, dy in DIRECTIONS:
        run = 1
        for sign in (1, -1):
            cx, cy = x + sign * dx, y + sign * dy
            while 0 <= cx < SIZE and 0 <= cy < SIZE and board.get((cx, cy)) == who:
                run += 1
                cx, cy = cx + sign * dx, cy + sign * dy
        best = max(best, run)
    return best


def five_on_offer(board):
    for x in range(SIZE):
        for y in range(SIZE):
            if (x, y) in board:
                continue
            if any(run_length(board, x, y, who) >= 5 for who in (1, 2)):
                return True
    return False


def late_midgame(stones, seed):
    """{(x, y): field} with field 1 for the brain (to move) and 2 for its opponent."""
    gen = Lcg(seed)
    board = {}
    last = (7, 7)
    while len(board) < stones:
        base = (7, 7) if gen.below(3) == 0 else last
        x, y = base[0] + gen.below(5) - 2, base[1] + gen.below(5) - 2
        if not (0 <= x < SIZE and 0 <= y < SIZE) or (x, y) in board:
            last = (7 + gen.below(7) - 3, 7 + gen.below(7) - 3)
            continue
        # The opponent moved last: with an even count the sides are level.
        who = 2 if (stones - len(board)) % 2 == 1 else 1
        board[(x, y)] = who
        if run_length(board, x, y, who) >= 5:
            del board[(x, y)]
            continue
        last = (x, y)
    return board


def longest_threat(board):
    """The most stones of one colour in a window of five cells that holds none of the other."""
    best = 0
    for x in range(SIZE):
        for y in range(SIZE):
            for dx, dy in DIRECTIONS:
                cells = [(x + k * dx, y + k * dy) for k in range(5)]
                if not all(0 <= cx < SIZE and 0 <= cy < SIZE for cx, cy in cells):
                    continue
                stones = [board.get(c) for c in cells]
                for who in (1, 2):
                    if (3 - who) not in stones:
                        best = max(best, stones.count(who))
    return best


def suite(count, quiet):
    """Late middle games; quiet ones have no four of either side in any window of five,
    so that no shallow search already sees the game won or lost."""
    positions = []
    seed = 1
    while len(positions) < count:
        stones = (16 if quiet else 30) + 2 * (len(positions) % 15)
        board = late_midgame(stones, seed)
        seed += 1
        if five_on_offer(board) or (quiet and longest_threat(board) >= 4):
            continue
        positions.append(board)
    return positions


class Brain:
    def __init__(self, path):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""

    def send(self, text):
        self.proc.stdin.write(text.encode())
        self.proc.stdin.flush()

    def read_line(self):
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([self.proc.stdout], [], [], HANG_GUARD_S)
            chunk = os.read(self.proc.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                sys.exit("the brain gave no answer")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace").rstrip("\r")

    def cpu_seconds(self):
        # utime and stime, fields 14 and 15 of /proc/PID/stat, in clock ticks.
        with open(f"/proc/{self.proc.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def answer(self, board):
        """The move for board, the MESSAGE lines before it, wall and CPU seconds."""
        block = "BOARD\n" + "".join(f"{x},{y},{f}\n" for (x, y), f in board.items()) + "DONE\n"
        cpu = self.cpu_seconds()
        start = time.monotonic()
        self.send(block)
        messages = []
        while True:
            line = self.read_line()
            if not line.startswith("MESSAGE"):
                break
            messages.append(line)
        return line, messages, time.monotonic() - start, self.cpu_seconds() - cpu

    def finish(self):
        self.send("END\n")
        self.proc.wait(timeout=HANG_GUARD_S)


def start(path, infos):
    brain = Brain(path)
    for info in infos:
        brain.send(f"INFO {info}\n")
    brain.send("START 15\n")
    if brain.read_line() != "OK":
        sys.exit("the brain refused START 15")
    return brain


def depths_mode(args, positions):
    print(f"{len(positions)} positions; seconds per move, median / max")
    for depth in range(1, args.to + 1):
        brain = start(args.brain, [f"max_depth {depth}"])
        walls, cpus = [], []
        for board in positions:
            _, _, wall, cpu = brain.answer(board)
            walls.append(wall)
            cpus.append(cpu)
        brain.finish()
        print(f"depth {depth}: wall {statistics.median(walls):.3f} / {max(walls):.3f}"
              f"   cpu {statistics.median(cpus):.3f} / {max(cpus):.3f}")


def clock_mode(args, positions):
    infos = [f"timeout_turn {args.turn}", f"timeout_match {args.match}"]
    if args.left is not None:
        infos.append(f"time_left {args.left}")
    if args.max_depth:
        infos.append(f"max_depth {args.max_depth}")
    brain = start(args.brain, infos)
    walls, depths, decided = [], [], []
    report = re.compile(r"MESSAGE depth (\d+) ev (-?\d+)")
    for board in positions:
        move, messages, wall, _ = brain.answer(board)
        if not re.fullmatch(r"\d+,\d+", move):
            sys.exit(f"not a move: {move!r}")
        found = [m for m in map(report.match, messages) if m]
        walls.append(wall)
        depth = int(found[-1].group(1)) if found else 0
        # A certain win or loss ends the deepening early: counted apart.
        (decided if found and abs(int(found[-1].group(2))) == 9999 else depths).append(depth)
    brain.finish()
    print(f"{len(positions)} positions, {' '.join(infos)}")
    print(f"answer time: worst {max(walls) * 1000:.0f} ms, median "
          f"{statistics.median(walls) * 1000:.0f} ms")
    for name, found in (("depth reached", depths), ("win or loss certain at depth", decided)):
        if found:
            print(f"{name}: " + ", ".join(f"{d}: {found.count(d)}" for d in sorted(set(found))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("brain")
    parser.add_argument("mode", choices=("depths", "clock"))
    parser.add_argument("--positions", type=int, default=20)
    parser.add_argument("--quiet", action="store_true",
                        help="positions without fours, 16 to 44 stones")
    parser.add_argument("--to", type=int, default=5, help="deepest fixed depth")
    parser.add_argument("--turn", type=int, default=1000, help="timeout_turn, ms")
    parser.add_argument("--match", type=int, default=0, help="timeout_match, ms (0: none)")
    parser.add_argument("--left", type=int, help="time_left, ms")
    parser.add_argument("--max-depth", type=int, help="INFO max_depth under the clock")
    args = parser.parse_args()
    positions = suite(args.positions, args.quiet)
    if args.mode == "depths":
        depths_mode(args, positions)
    else:
        clock_mode(args, positions)


if __name__ == "__main__":
    main()
