#!/usr/bin/env python3
"""Referees games between two pbrain-quillfen processes, as a Gomoku manager would.

The first brain opens with BEGIN; every reply is checked to be a free point of the board and is
passed to the other brain with TURN. A game stops at a line of five or a full board; any other
reply (ERROR, a taken point, silence, an early exit) fails the run. Both brains must then end
with status 0 on END. MESSAGE lines are the brains' thinking: the deepest depth each move
reports is counted.

With a clock (--turn, --match, in milliseconds) every brain is told the limits and, before each
move, its time_left; a move slower than the turn limit or than the match time left loses the
game on time, which fails the run. Each game starts two fresh brains.

Usage: referee.py PATH_TO_BRAIN [max_depth] [--games N] [--turn MS] [--match MS]
"""
import argparse
import os
import re
import select
import subprocess
import sys
import time

SIZE = 15
HANG_GUARD_S = 120  # far beyond any depth-2 reply; only a hung brain reaches it
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))
DEPTH = re.compile(r"MESSAGE depth (\d+)")


class Brain:
    def __init__(self, path, name):
        self.name = name
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""
        self.depths = []  # deepest depth reported for each searched move
        self.slowest = 0.0  # seconds
        self.used = 0.0  # seconds of the match so far

    def ask(self, line):
        """The reply to line, passing over MESSAGE lines; also the seconds it took."""
        start = time.monotonic()
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        deepest = 0
        while True:
            reply = self.read_line(line)
            found = DEPTH.match(reply)
            if found:
                deepest = max(deepest, int(found.group(1)))
            elif not reply.startswith("MESSAGE"):
                break
        if deepest:
            self.depths.append(deepest)
        return reply, time.monotonic() - start

    def read_line(self, request):
        # Our own buffer: a buffered reader could hold the next line where select cannot see it.
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([self.proc.stdout], [], [], HANG_GUARD_S)
            if not ready:
                fail(f"{self.name} gave no reply to {request!r}")
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                fail(f"{self.name} ended instead of answering {request!r}")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace").rstrip("\r")

    def send(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()

    def finish(self):
        self.send("END")
        try:
            status = self.proc.wait(timeout=HANG_GUARD_S)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            fail(f"{self.name} did not exit after END")
        if status != 0:
            fail(f"{self.name} exited with status {status}")


MOVES = []  # of the game being played, shown when it fails


def fail(message):
    print("FAIL:", message)
    if MOVES:
        print("moves:", " ".join(MOVES))
    sys.exit(1)


def parse_move(reply, board, name):
    parts = reply.split(",")
    if len(parts) != 2 or not all(p.isdigit() for p in parts):
        fail(f"{name} replied {reply!r}, not a move")
    x, y = int(parts[0]), int(parts[1])
    if not (0 <= x < SIZE and 0 <= y < SIZE):
        fail(f"{name} played {x},{y}, off the board")
    if board[y][x] is not None:
        fail(f"{name} played {x},{y}, already taken by {board[y][x]}")
    return x, y


def makes_five(board, x, y):
    who = board[y][x]
    for dx, dy in DIRECTIONS:
        run = 1
        for sign in (1, -1):
            cx, cy = x + sign * dx, y + sign * dy
            while 0 <= cx < SIZE and 0 <= cy < SIZE and board[cy][cx] == who:
                run += 1
                cx, cy = cx + sign * dx, cy + sign * dy
        if run >= 5:
            return True
    return False


def play_game(brains, clock):
    """One game, brains[0] opening; returns the moves as text."""
    board = [[None] * SIZE for _ in range(SIZE)]
    moves = MOVES
    moves.clear()
    side = 0
    request = "BEGIN"
    while True:
        brain = brains[side]
        if clock.match:
            brain.send(f"INFO time_left {max(clock.match - round(brain.used * 1000), 0)}")
        reply, seconds = brain.ask(request)
        brain.slowest = max(brain.slowest, seconds)
        brain.used += seconds
        if clock.turn and seconds * 1000 > clock.turn:
            fail(f"{brain.name} lost on time: {seconds * 1000:.0f} ms for one move")
        if clock.match and brain.used * 1000 > clock.match:
            fail(f"{brain.name} lost on time: the match took {brain.used:.1f} s")
        x, y = parse_move(reply, board, brain.name)
        if not moves and (x, y) != (7, 7):
            fail(f"the first move is {x},{y}, not the centre")
        if len(moves) == 1 and not (4 <= x <= 10 and 4 <= y <= 10):
            fail(f"the opening reply {x},{y} is outside the centre 7 x 7")
        board[y][x] = brain.name
        moves.append(f"{x},{y}")
        if makes_five(board, x, y):
            print(f"{brain.name} made five after {len(moves)} moves: {' '.join(moves)}")
            return
        if len(moves) == SIZE * SIZE:
            print(f"full board, no five: {' '.join(moves)}")
            return
        side = 1 - side
        request = f"TURN {x},{y}"


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("brain")
    parser.add_argument("max_depth", nargs="?", type=int)
    parser.add_argument("--games", type=int, default=1)
    parser.add_argument("--turn", type=int, default=0)
    parser.add_argument("--match", type=int, default=0)
    clock = parser.parse_args()

    for game in range(clock.games):
        brains = [Brain(clock.brain, "first"), Brain(clock.brain, "second")]
        for brain in brains:
            if clock.max_depth is not None:
                brain.send(f"INFO max_depth {clock.max_depth}")
            if clock.turn:
                brain.send(f"INFO timeout_turn {clock.turn}")
            if clock.match:
                brain.send(f"INFO timeout_match {clock.match}")
            if brain.ask("START 15")[0] != "OK":
                fail(f"{brain.name} refused START 15")
        print(f"game {game + 1}: ", end="")
        play_game(brains, clock)
        for brain in brains:
            brain.finish()
            if brain.depths:
                counts = ", ".join(f"{d}: {brain.depths.count(d)}" for d in sorted(set(brain.depths)))
                print(f"  {brain.name}: depths {counts}; slowest move {brain.slowest * 1000:.0f} ms,"
                      f" {brain.used:.1f} s in all")
    print("PASS")


if __name__ == "__main__":
    main()
