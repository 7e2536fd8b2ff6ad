#!/usr/bin/env python3
"""Whether more time would have saved pbrain-quillfen's lost games, in Rapfi's eyes.

    bench/sparring_more_time.py OUTDIR BRAIN [MS] [BRAIN_MS,...] [GAME ...]

OUTDIR is a directory bench/sparring_match.sh filled. For every game quillfen lost over the
board (or only the GAMEs named), Rapfi thinks MS milliseconds (default 1000) on quillfen's
positions until it finds a forced win: the move before that is where the game turned. BRAIN
(a pbrain-quillfen build) then plays that position again with each time in BRAIN_MS (default
1000,10000), and Rapfi judges the position after each answer. One line a game: Rapfi's
evaluation for quillfen before the turning move and the move Rapfi preferred; for each time, the
brain's move, its own evaluation, and Rapfi's evaluation for itself after it (M: Rapfi still has a
forced win).

If a longer look finds a move Rapfi does not refute, the game was lost to the horizon; if not,
it was lost earlier, by a position already bad. Rapfi is test equipment here, an oracle for the
positions. A benchmark, not a test: a game takes about as long as Rapfi's looks and the brain's.
"""
import os
import re
import sys

from pbrain_clock import start
from sparring_review import (MATE, board_of, quillfen_side, rapfi_thinks, read_games, shown,
                             start_rapfi)


def brain_reply(path, stones, ms):
    """The brain's move for the side to move after `stones`, thinking `ms` milliseconds, and the
    MESSAGE lines it said before it."""
    brain = start(path, [f'timeout_turn {ms}', 'timeout_match 100000000', 'time_left 100000000'])
    reply, messages, _, _ = brain.answer(board_of(stones))
    brain.finish()
    x, y = (int(v) for v in reply.split(','))
    return (x, y), messages


def brain_answer(path, stones, ms):
    """The brain's move and its last evaluation for the side to move after `stones`."""
    move, messages = brain_reply(path, stones, ms)
    value = None
    for line in messages:
        found = re.search(r' ev (-?\d+)', line)
        if found:
            value = int(found.group(1))
    return move, value


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, brain = sys.argv[1], sys.argv[2]
    ms = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    times = [int(t) for t in sys.argv[4].split(',')] if len(sys.argv) > 4 else [1000, 10000]
    wanted = {int(a) for a in sys.argv[5:]}
    rapfi = start_rapfi(ms)
    for game in read_games(os.path.join(out, 'match.sgf')):
        number = game['number']
        colour, lost = quillfen_side(game)
        if (wanted and number not in wanted) or (not wanted and not lost):
            continue
        turning = None
        # The first three stones are the opening; black moves at even indices.
        for ply in range(3, len(game['moves'])):
            if (ply % 2 == 0) != (colour == 'B'):
                continue
            best, value = rapfi_thinks(rapfi, game['moves'][:ply])
            if value is not None and value <= -MATE:
                break
            turning = (ply, value, best)
        if not turning:
            print(f'game {number}: Rapfi has a forced win from the first move', flush=True)
            continue
        ply, value, best = turning
        stones = game['moves'][:ply]
        answers = []
        for t in times:
            move, own = brain_answer(brain, stones, t)
            _, after = rapfi_thinks(rapfi, stones + [move])
            answers.append(f'{t} ms: {move} ev {shown(own)}, Rapfi after {shown(after)}')
        print(f'game {number}, quillfen {"black" if colour == "B" else "white"}, move {ply + 1}: '
              f'played {game["moves"][ply]}, Rapfi {shown(value)} preferring {best}; '
              + '; '.join(answers), flush=True)
    rapfi.finish()


if __name__ == '__main__':
    main()
