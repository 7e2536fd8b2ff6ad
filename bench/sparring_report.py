#!/usr/bin/env python3
"""Figures from a sparring match's message file (c-gomoku-cli -msg): per engine move the last
MESSAGE line of pbrain-quillfen tells the depth reached, the nodes and the time it thought.
Prints the median and deepest depth, nodes per second, how moves were found (search or a
proof), and the slowest moves; the time a move really took, as the runner measured it, is in
the SGF comments, and the slowest of those is printed too. Last, how the openings played both
ways split between the engines, the score as black and as white, any game that did not end over
the board, and any game in which pbrain-quillfen called a win proven (a score beyond 29000) and
did not win it.

    bench/sparring_report.py OUTDIR   (the directory bench/sparring_match.sh filled)
"""
import re
import statistics
import sys
from pathlib import Path

out = Path(sys.argv[1])
moves = []  # (game, ply, depth, nodes, ms, reason)
game = 0
last = {}
claims = {}  # game: the first ply at which quillfen called a win proven
PROVEN = 29000
for line in (out / "match.msg.txt").read_text(errors="replace").splitlines():
    if line.startswith("Game ID:"):
        game = int(line.split(":")[1])
        continue
    m = re.match(r"(\d+)\) quillfen: depth (\d+) ev (-?\d+) n (\d+) n/s \d+ tm (\d+) best \S+ (\w+)", line)
    if m:
        last[(game, int(m[1]))] = (int(m[2]), int(m[4]), int(m[5]), m[6])
        if int(m[3]) > PROVEN:
            claims.setdefault(game, int(m[1]))
for (g, ply), (depth, nodes, ms, reason) in sorted(last.items()):
    moves.append((g, ply, depth, nodes, ms, reason))

searched = [m for m in moves if m[5] in ("search", "defence", "cut")]
if searched:
    depths = [m[2] for m in searched]
    print(f"moves searched: {len(searched)}, depth median {statistics.median(depths)}, "
          f"deepest {max(depths)}")
    nodes = sum(m[3] for m in searched)
    ms = sum(m[4] for m in searched)
    print(f"nodes per second over searched moves: {nodes * 1000 // max(ms, 1)}")
kinds = {}
for m in moves:
    kinds[m[5]] = kinds.get(m[5], 0) + 1
print("how moves were found:", ", ".join(f"{k} {v}" for k, v in sorted(kinds.items())))

# The runner's own clock: "C[612ms]" after each move; quillfen's colour per game from PB/PW.
sgf = (out / "match.sgf").read_text(errors="replace")
times = []
for gtext in sgf.split("(;")[1:]:
    pb = re.search(r"PB\[(.*?)\]", gtext)[1]
    ours = "B" if pb == "quillfen" else "W"
    gn = re.search(r"GN\[(\d+)\]", gtext)[1]
    for i, (colour, t) in enumerate(re.findall(r";([BW])\[[a-o]{2}\]C\[(\d+)ms\]", gtext)):
        if colour == ours:
            times.append((int(t), gn, i))
times.sort(reverse=True)
if times:
    print("slowest moves as the runner timed them (ms, game):",
          ", ".join(f"{t} (game {g})" for t, g, _ in times[:5]))
    print(f"median move time {statistics.median(t for t, _, _ in times)} ms over {len(times)} moves")

# Each opening is played twice, colours swapped (games 2k-1 and 2k). When one colour wins both,
# the pair says nothing about which engine is stronger: only split pairs do. Two versions of the
# brain against each other split few pairs, so their score moves little even when one is better.
results = {}
for line in (out / "cli.log").read_text(errors="replace").splitlines():
    m = re.search(r"Finished game (\d+) \((\S+) vs (\S+)\): (\S+) \{(.*)", line)
    if m:
        black = m[2]
        won = {"1-0": m[2], "0-1": m[3]}.get(m[4])
        results[int(m[1])] = (black, won, "five" in m[5] or "board" in m[5])
pairs = {"one colour won both": 0, "quillfen won both": 0, "quillfen lost both": 0, "other": 0}
for k in range(1, max(results, default=0), 2):
    a, b = results.get(k), results.get(k + 1)
    if not a or not b:
        continue
    if a[1] and b[1] and (a[1] == a[0]) == (b[1] == b[0]):
        pairs["one colour won both"] += 1
    elif a[1] == b[1] == "quillfen":
        pairs["quillfen won both"] += 1
    elif a[1] and b[1] and "quillfen" not in (a[1], b[1]):
        pairs["quillfen lost both"] += 1
    else:
        pairs["other"] += 1
print("openings played both ways:", ", ".join(f"{k} {v}" for k, v in pairs.items()))
# The colours apart: the openings give black the first move's edge, so a brain that holds as
# black and loses every game as white scores the same as one that scores evenly, and only this
# tells them apart.
for colour, as_black in (("black", True), ("white", False)):
    games = [r for r in results.values() if (r[0] == "quillfen") == as_black]
    w = sum(1 for r in games if r[1] == "quillfen")
    d = sum(1 for r in games if r[1] is None)
    n = len(games)
    score = 100 * (w + d / 2) / n if n else 0
    print(f"quillfen as {colour}: W-D-L {w}-{d}-{n - w - d} of {n}, score {score:.1f} %")
forfeits = [g for g, r in results.items() if not r[2]]
if forfeits:
    print("games not ended over the board:", ", ".join(str(g) for g in sorted(forfeits)))
false_claims = [(g, ply) for g, ply in sorted(claims.items()) if results.get(g, (0, 0))[1] != "quillfen"]
print(f"wins called proven: in {len(claims)} games, of which not won: "
      + (", ".join(f"game {g} (move {ply})" for g, ply in false_claims) or "none"))
