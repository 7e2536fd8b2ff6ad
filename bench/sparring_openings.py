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
import re
import sys
from collections import defaultdict
from pathlib import Path

BRAIN = "quillfen"


def games(outdir):
    """(opening, brain is black, brain's points) for every finished game under outdir."""
    for sgf in sorted(Path(outdir).glob("**/match.sgf")):
        for game in sgf.read_text(errors="replace").split("(;")[1:]:
            black = re.search(r"PB\[([^\]]*)\]", game)
            result = re.search(r"RE\[([^\]]*)\]", game)
            stones = re.findall(r";[BW]\[([a-o]{2})\]", game)
            if not black or not result or len(stones) < 3:
                continue
            brainBlack = black.group(1) == BRAIN
            outcome = result.group(1)
            if outcome == "0":
                points = 0.5
            elif outcome.startswith("B+") or outcome.startswith("W+"):
                points = 1.0 if outcome.startswith("B+") == brainBlack else 0.0
            else:
                continue  # unfinished or unknown: not a result
            yield " ".join(stones[:3]), brainBlack, points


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
