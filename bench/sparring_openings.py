#!/usr/bin/env python3
"""How each opening went for pbrain-quillfen over several sparring matches: its points as black
and as white per opening, weakest openings as black first, and the totals.

A 40-game match against a strong partner swings by several points from one run to the next, and
a few openings decide most of it: some are lost as black in every run, others won in every run.
Adding the runs up opening by opening shows which positions a change of the brain has to win, and
whether a new score comes from them or from the openings that come out differently each time.

    bench/sparring_openings.py OUTDIR [OUTDIR ...]

Each OUTDIR is one that bench/sparring_match.sh (a match.sgf in it) or bench/sparring_parts.sh
(part-*/match.sgf) filled. An opening is named by its first three stones in SGF letters.
"""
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
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().split("\n\n")[-2])
    table = defaultdict(lambda: ([], []))  # opening: (points as black, points as white)
    for outdir in sys.argv[1:]:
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


if __name__ == "__main__":
    main()
