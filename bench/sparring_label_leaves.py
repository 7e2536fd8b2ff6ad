#!/usr/bin/env python3
"""Rapfi's judgement of the leaves quillfen_leaf_sample wrote, for the evaluation fit.

    bench/sparring_label_leaves.py LEAVES.txt OUT.txt [MS]

For every leaf (a name and a board of x, o and .), Rapfi thinks MS milliseconds (default 50)
with the stones marked x as its own and to move, and OUT gets the line back with its evaluation
appended (100000 for a forced win, -100000 for a forced loss). Leaves Rapfi gives no evaluation
for, or no move, are left out. quillfen_tune_evaluation reads the result with TUNE_LEAVES.

Rapfi is test equipment here, an oracle for the positions. SPARRING_BUILD points at the sparring
build (default /work/sparring-build). It takes about MS and a 200 ms pause per leaf: run one per
core on parts of the file for many.
"""
import re
import sys

from sparring_review import rapfi_judges, start_rapfi


def board_of(cells):
    """BOARD fields for a board of x (to move), o and .: the stones alternate, o's last."""
    mine = [(i % 15, i // 15) for i, c in enumerate(cells) if c == 'x']
    theirs = [(i % 15, i // 15) for i, c in enumerate(cells) if c == 'o']
    order = []
    if len(theirs) == len(mine) + 1:
        order.append((theirs.pop(0), 2))
    for own, other in zip(mine, theirs):
        order += [(own, 1), (other, 2)]
    return dict(order)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ms = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    rapfi = start_rapfi(ms)
    with open(sys.argv[1]) as leaves, open(sys.argv[2], 'w') as out:
        for line in leaves:
            name, cells = line.split()
            reply, value = rapfi_judges(rapfi, board_of(cells))
            if value is None or not re.fullmatch(r'\d+,\d+', reply.strip()):
                continue
            out.write(f'{name} {cells} {value}\n')
            out.flush()
    rapfi.finish()


if __name__ == '__main__':
    main()
