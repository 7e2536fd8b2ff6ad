#!/usr/bin/env python3
"""How much pbrain-quillfen gives away with its early moves, in Rapfi's eyes.

    bench/sparring_move_loss.py OUTDIR[,OUTDIR...] [--from N] [--to N] [--ms MS]
                                [--brain PATH[,PATH] --brain-ms MS] [--jobs N] [--cache FILE]
                                [--worst N]

The positions are those of the games in each OUTDIR (as bench/sparring_match.sh fills it) where
quillfen was to move with FROM to TO stones on the board (default 3 to 14: its first six moves),
each position once. Rapfi thinks MS milliseconds (default 1000) on the position, and on the
position after quillfen's move, once the blocks of any fours it forces are on the board: the
move gave away the difference, from quillfen's side (none when Rapfi would have played the same
move). Without --brain the moves are those of the games;
with it, that brain plays each position again with BRAIN_MS a move, and given more than one, each
is compared with the first, position by position. It judges moves, not play: a build that gives
away less need not score more (in the opening, a move order fitted to Rapfi's own moves gave away
less and scored no better), and a build that only searches faster or deeper shows little here.

Prints the mean loss by quillfen's move number and colour, and in all, in points of expected
score (0 to 100, an evaluation read as 1 / (1 + e^(-value / SCALE))), so that a forced loss
counts as one lost game and not as thousands of points. --worst N lists the N moves of the games
that gave away most, each with what the brain said of it in the match (its deepest depth, value
and how it found the move: search, defence, cut, vcf, vct), which tells whether the costly moves
share a way of being found. Rapfi's evaluations at a short time are noisy (a few dozen points);
the mean over a few hundred positions much less so. --cache keeps
Rapfi's evaluations in a JSON file, so that later builds are judged against the same numbers.
Rapfi is test equipment here, an oracle for the positions. A benchmark, not a test.
"""
import argparse
import json
import math
import os
import statistics
import threading
from concurrent.futures import ThreadPoolExecutor

from sparring_more_time import brain_answer
from sparring_review import (MATE, quillfen_messages, quillfen_side, rapfi_thinks, read_games,
                              start_rapfi)

SCALE = 200.0


def early_positions(outdirs, first, last, origins=None):
    """(stones, colour, move played) for each distinct position quillfen had to answer; origins,
    when given, gets the directory and game number each came from."""
    seen, positions = set(), []
    for out in outdirs:
        for game in read_games(os.path.join(out, 'match.sgf')):
            colour, _ = quillfen_side(game)
            # Black moves at even indices; the first three stones are the opening.
            for ply in range(max(first, 3), min(last + 1, len(game['moves']))):
                if (ply % 2 == 0) != (colour == 'B'):
                    continue
                stones = tuple(game['moves'][:ply])
                if stones in seen:
                    continue
                seen.add(stones)
                positions.append((stones, colour, game['moves'][ply]))
                if origins is not None:
                    origins[stones] = (out, game['number'])
    return positions


def five_points(stones, mover):
    """The empty points where the stones of `mover` (0 black, 1 white) would make five or more."""
    own = {stone for i, stone in enumerate(stones) if i % 2 == mover}
    taken = set(stones)
    points = set()
    for x in range(15):
        for y in range(15):
            if (x, y) in taken:
                continue
            for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
                run = 1
                for sign in (1, -1):
                    k = 1
                    while (x + sign * k * dx, y + sign * k * dy) in own:
                        run += 1
                        k += 1
                if run >= 5:
                    points.add((x, y))
                    break
    return points


def settled(stones):
    """`stones` with every forced block of a five played, the sign that turns the evaluation of
    the result into one for the side to move after `stones`, and that evaluation where the
    blocks decide it (else None)."""
    stones, sign = tuple(stones), 1
    while True:
        mover = len(stones) % 2
        if five_points(stones, mover):
            return stones, sign, sign * MATE
        threats = five_points(stones, 1 - mover)
        if len(threats) >= 2:
            return stones, sign, -sign * MATE
        if not threats:
            return stones, sign, None
        stones, sign = stones + (threats.pop(),), -sign


def print_worst(count, positions, losses, origins):
    said = {out: quillfen_messages(os.path.join(out, 'match.msg.txt'))
            for out in {out for out, _ in origins.values()}}

    def message_of(i):
        out, number = origins[positions[i][0]]
        return out, number, said[out].get((number, len(positions[i][0]) + 1), ('?', '?', '?'))

    ranked = sorted((loss, i) for i, loss in enumerate(losses) if loss)
    print(f'the {min(count, len(ranked))} moves that gave away most:')
    for loss, i in reversed(ranked[-count:]):
        stones, colour, played = positions[i]
        out, number, (depth, value, how) = message_of(i)
        print(f'  {loss:5.1f}  {os.path.basename(out.rstrip("/"))} game {number}, '
              f'move {len(stones) + 1} ({colour}) {played[0]},{played[1]}: '
              f'depth {depth} ev {value} {how}')
    found = {}
    for loss, i in ranked:
        found.setdefault(message_of(i)[2][2], []).append(loss)
    print('  how the moves unlike Rapfi\'s were found: ' + ', '.join(
        f'{how} {len(l)} (mean loss {statistics.mean(l):.1f}, {sum(1 for v in l if v >= 10)} of 10 '
        f'or more)' for how, l in sorted(found.items())))


def expected_score(value):
    return 100.0 / (1.0 + math.exp(-max(-5000, min(5000, value)) / SCALE))


class Oracle:
    """Rapfi processes, one per worker thread, with the evaluations already known."""

    def __init__(self, ms, cache_path):
        self.ms, self.cache_path = ms, cache_path
        self.local = threading.local()
        self.started = []
        self.lock = threading.Lock()
        self.known = {}
        if cache_path and os.path.exists(cache_path):
            self.known = json.load(open(cache_path))

    def judge(self, stones):
        """Rapfi's move and evaluation for the side to move after stones."""
        key = ';'.join(f'{x},{y}' for x, y in stones)
        with self.lock:
            if key in self.known:
                move, value = self.known[key]
                return tuple(move), value
        if not hasattr(self.local, 'rapfi'):
            self.local.rapfi = start_rapfi(self.ms)
            with self.lock:
                self.started.append(self.local.rapfi)
        move, value = rapfi_thinks(self.local.rapfi, list(stones))
        with self.lock:
            self.known[key] = (move, value)
        return move, value

    def finish(self):
        for rapfi in self.started:
            rapfi.finish()
        if self.cache_path:
            json.dump(self.known, open(self.cache_path, 'w'))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[1])
    parser.add_argument('outdirs')
    parser.add_argument('--from', dest='first', type=int, default=3)
    parser.add_argument('--to', dest='last', type=int, default=14)
    parser.add_argument('--ms', type=int, default=1000)
    parser.add_argument('--brain')
    parser.add_argument('--brain-ms', type=int, default=1000)
    parser.add_argument('--jobs', type=int, default=6)
    parser.add_argument('--cache')
    parser.add_argument('--worst', type=int, default=0)
    args = parser.parse_args()

    origins = {}
    positions = early_positions(args.outdirs.split(','), args.first, args.last, origins)
    oracle = Oracle(args.ms, args.cache)

    def loss_of(brain, position):
        stones, colour, played = position
        move = brain_answer(brain, stones, args.brain_ms)[0] if brain else played
        best, before = oracle.judge(stones)
        # A five wins at once, whichever five Rapfi would have made.
        if tuple(move) == tuple(best) or tuple(move) in five_points(stones, len(stones) % 2):
            return 0
        # Rapfi answers a four at once, with a score from next to no search: the position is
        # judged once the blocks it forces are on the board.
        after_blocks, sign, decided = settled(stones + (tuple(move),))
        after = decided
        if after is None:
            _, judged = oracle.judge(after_blocks)
            after = None if judged is None else sign * judged
        if before is None or after is None:
            return None
        return expected_score(before) - expected_score(-after)

    brains = args.brain.split(',') if args.brain else [None]
    every = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for brain in brains:
            losses = list(pool.map(lambda position: loss_of(brain, position), positions))
            every.append(losses)
            report(brain or 'the games\' moves', positions, losses, args.ms)
            if args.worst and not brain:
                print_worst(args.worst, positions, losses, origins)
    oracle.finish()
    for brain, losses in zip(brains[1:], every[1:]):
        pairs = [b - a for a, b in zip(every[0], losses) if a is not None and b is not None]
        spread = statistics.stdev(pairs) / len(pairs) ** 0.5
        print(f'{brain} less {brains[0]}: {statistics.mean(pairs):+.2f} +- {spread:.2f} '
              f'over {len(pairs)} positions')


def report(name, positions, losses, ms):
    by_move = {}
    for (stones, colour, _), loss in zip(positions, losses):
        if loss is not None:
            by_move.setdefault((colour, len(stones)), []).append(loss)
    print(f'{name}: {len(positions)} positions; mean loss (Rapfi {ms} ms) by stones on the board')
    for (colour, stones), found in sorted(by_move.items()):
        side = 'black' if colour == 'B' else 'white'
        print(f'  {side} {stones:2d}: {statistics.mean(found):6.2f}  ({len(found)} positions, '
              f'{sum(1 for v in found if v == 0)} as Rapfi)')
    known = [v for v in losses if v is not None]
    spread = statistics.stdev(known) / len(known) ** 0.5 if len(known) > 1 else 0
    print(f'  all: mean loss {statistics.mean(known):.2f} +- {spread:.2f}, '
          f'{sum(1 for v in known if v == 0)} of {len(known)} as Rapfi, '
          f'{sum(1 for v in known if v >= 10)} losing 10 or more', flush=True)


if __name__ == '__main__':
    main()
