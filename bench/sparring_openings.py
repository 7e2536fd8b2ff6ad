#!/usr/bin/env python3
"""How each opening went for pbrain-quillfen over several sparring matches: its points as black
and as white per opening, weakest openings as black first, and the totals.

A 40-game match against a strong partner swings by several points from one run to the next, and
a few openings decide most of it: some are lost as black in every run, others won in every run.
Adding the runs up opening by opening shows which positions a change of the brain has to win, and
whether a new score comes from them or from the openings that come out differently each time.

    bench/sparring_openings.py OUTDIR [OUTDIR ...] [--split FILE [--between LOW,HIGH] [--times N]]

Each OUTDIR is one that bench/sparring_match.sh (a match.sgf in it) or bench/sparring_parts.sh
(part-*/match.sgf) filled. An opening is named by its first three stones in SGF letters.

--split writes the openings that went either way to FILE, in the runner's offset format
(SPARRING_OPENINGS), each N times over (default 3): those where black, whoever played it, took
a share of the points between LOW and HIGH (default 0.2,0.8). Head to head, most random
openings go to black every time, whatever the versions, and those games only dilute the score;
a match from the openings that split spends its time where versions can differ. A match of
twice as many games as FILE has lines plays each line both ways.
"""
import argparse
import sys
from collections import defaultdict
from pathlib import Path

from sparring_review import read_games

BRAIN = "quillfen"
SGF_LETTERS = "abcdefghijklmno"


def games(outdir):
    """(opening, brain is black, brain's points) for every game under outdir with a result."""
    for sgf in sorted(Path(outdir).glob("**/match.sgf")):
        for game in read_games(sgf):
            result = game["result"]
            if len(game["moves"]) < 3 or not (result == "0" or result[:2] in ("B+", "W+")):
                continue  # unfinished or unknown: not a result
            brainBlack = game["black"] == BRAIN
            points = 0.5 if result == "0" else float(result.startswith("B+") == brainBlack)
            opening = " ".join(SGF_LETTERS[x] + SGF_LETTERS[y] for x, y in game["moves"][:3])
            yield opening, brainBlack, points


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("outdirs", nargs="+")
    parser.add_argument("--split")
    parser.add_argument("--between", default="0.2,0.8")
    parser.add_argument("--times", type=int, default=3)
    args = parser.parse_args()
    table = defaultdict(lambda: ([], []))  # opening: (points as black, points as white)
    for outdir in args.outdirs:
        for opening, brainBlack, points in games(outdir):
            table[opening][0 if brainBlack else 1].append(points)
    if not table:
        sys.exit("no finished games found")
    width = max(len(k) for k in table)
    print(f"{'opening':<{width}}  as black   as white")
    for opening, (black, white) in sorted(table.items(),
                                          key=lambda kv: (sum(kv[1][0]) / max(1, len(kv[1][0])),
                                                          kv[0])):
        print(f"{opening:<{width}}  {sum(black):4.1f}/{len(black):<3}  {sum(white):4.1f}/{len(white)}")
    allBlack = [p for black, _ in table.values() for p in black]
    allWhite = [p for _, white in table.values() for p in white]
    played = len(allBlack) + len(allWhite)
    print(f"as black {100 * sum(allBlack) / max(1, len(allBlack)):.1f} % of {len(allBlack)}, "
          f"as white {100 * sum(allWhite) / max(1, len(allWhite)):.1f} % of {len(allWhite)}, "
          f"all {100 * (sum(allBlack) + sum(allWhite)) / max(1, played):.1f} % of {played}")
    if args.split:
        low, high = (float(v) for v in args.between.split(","))
        split = [opening for opening, shares in sorted(table.items())
                 if low <= black_share(*shares) <= high]
        with open(args.split, "w") as out:
            out.write("".join(offset_line(opening) + "\n" for opening in split) * args.times)
        print(f"{len(split)} of {len(table)} openings split ({low} to {high} for black), "
              f"{args.times} times over, in {args.split}")


def black_share(brainAsBlack, brainAsWhite):
    """Black's share of an opening's points, whichever engine played black."""
    points = sum(brainAsBlack) + sum(1 - p for p in brainAsWhite)
    return points / (len(brainAsBlack) + len(brainAsWhite))


def offset_line(opening):
    """An opening named in SGF letters, as the runner's offsets from the centre ("x,y, x,y, ...")."""
    centre = len(SGF_LETTERS) // 2
    return ", ".join(f"{SGF_LETTERS.index(point[0]) - centre},{SGF_LETTERS.index(point[1]) - centre}"
                     for point in opening.split())


if __name__ == "__main__":
    main()
