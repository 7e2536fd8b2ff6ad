#!/usr/bin/env python3
"""Referees a game between two pbrain-quillfen processes, as a Gomoku manager would.

The first brain opens with BEGIN; every reply is checked to be a free point of the board and is
passed to the other brain with TURN. The game stops at a line of five or a full board; any other
reply (ERROR, a taken point, silence, an early exit) fails the run. Both brains must then end
with status 0 on END.

Usage: referee.py PATH_TO_BRAIN [max_depth]
"""
import select
import subprocess
import sys

SIZE = 15
HANG_GUARD_S = 120  # far beyond any depth-2 reply; only a hung brain reaches it
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


class Brain:
    def __init__(self, path, name):
        self.name = name
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def ask(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        ready, _, _ = select.select([self.proc.stdout], [], [], HANG_GUARD_S)
        if not ready:
            fail(f"{self.name} gave no reply to {line!r}")
        reply = self.proc.stdout.readline().decode(errors="replace")
        if not reply:
            fail(f"{self.name} ended instead of answering {line!r}")
        return reply.rstrip("\r\n")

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


def fail(message):
    print("FAIL:", message)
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


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        sys.exit(2)
    brains = [Brain(sys.argv[1], "first"), Brain(sys.argv[1], "second")]
    for brain in brains:
        if len(sys.argv) == 3:
            brain.send(f"INFO max_depth {sys.argv[2]}")
        if brain.ask("START 15") != "OK":
            fail(f"{brain.name} refused START 15")

    board = [[None] * SIZE for _ in range(SIZE)]
    moves = []
    reply = brains[0].ask("BEGIN")
    side = 0
    while True:
        x, y = parse_move(reply, board, brains[side].name)
        if not moves and (x, y) != (7, 7):
            fail(f"the first move is {x},{y}, not the centre")
        if len(moves) == 1 and not (4 <= x <= 10 and 4 <= y <= 10):
            fail(f"the opening reply {x},{y} is outside the centre 7 x 7")
        board[y][x] = brains[side].name
        moves.append(f"{x},{y}")
        if makes_five(board, x, y):
            print(f"{brains[side].name} made five after {len(moves)} moves: {' '.join(moves)}")
            break
        if len(moves) == SIZE * SIZE:
            print(f"full board, no five: {' '.join(moves)}")
            break
        side = 1 - side
        reply = brains[side].ask(f"TURN {x},{y}")

    for brain in brains:
        brain.finish()
    print("PASS")


if __name__ == "__main__":
    main()
