#!/usr/bin/env python3
"""Tunes the contender's evaluation weights in play, by SPSA against the sparring Rapfi.

    bench/sparring_spsa.py TUNABLE_BRAIN STATE_FILE

Fits to judged positions (bench/tune_evaluation.cpp) rank positions well and still play no
better; this asks the games instead. Each iteration nudges every tuned weight up or down at
random (theta + c * delta and theta - c * delta), lets both sets play one random opening with
both colours against Rapfi, and moves the weights by LR * c * delta times how much more the
first set scored than the second. The workers run side by side, one core each, and share one
state, which STATE_FILE keeps so that a stopped run can go on; a file named STATE_FILE.stop ends
it after the games under way. The weights reach the brain through QUILLFEN_WEIGHTS: build it
with "cmake --build build-rel --target pbrain-quillfen-tunable".

What prints at the end (and every PRINT_EVERY iterations) is the mean of the weights over the
second half of the run, which the last iterations' noise moves less than the weights
themselves; put it into contender/evaluation.h only after a match has measured it, at the clock
the brain is to play: the weights' best lies elsewhere for a shallower search (weights that won
five points at 0.15 s a move lost ten at 1 s).

The environment sets the clocks and the run: BRAIN_SECONDS (0.15), RAPFI_SECONDS (0.05: Rapfi
plays hardly at all below about 0.04), LR (0.02), NUDGE_SCALE (1: a factor on every nudge),
ITERATIONS (20000), PRINT_EVERY (200), CORES (the cores to play on, "0-13"), SEED (2027)
and SPARRING_BUILD (read by bench/sparring_match.sh, which plays the games).
"""
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

# The base weights in their feature order (contender/evaluation.h), then the percent of the
# combinations' worth.
NAMES = (['tempo'] + [f'own {s}' for s in ('One', 'Two', 'OpenTwo', 'Three', 'OpenThree', 'Four',
                                              'OpenFour', 'Five')]
         + [f'other {s}' for s in ('One', 'Two', 'OpenTwo', 'Three', 'OpenThree', 'Four',
                                    'OpenFour', 'Five')]
         + [f'own level {s}' for s in ('Three', 'OpenThree', 'DoubleThree', 'Four', 'FourThree',
                                        'OpenFour')]
         + [f'other level {s}' for s in ('Three', 'OpenThree', 'DoubleThree', 'Four', 'FourThree',
                                          'OpenFour')]
         + ['unanswerable double three', 'combinations percent'])
# The weights tuned, each with the size of its nudge; the rest score only positions the search
# settles itself (fours to complete, open fours, fives) and stay as they are.
NUDGE = {0: 10, 1: 4, 2: 4, 3: 6, 4: 5, 5: 15, 9: 4, 10: 4, 11: 4, 12: 6, 13: 12,
         17: 5, 18: 5, 19: 15, 20: 5, 21: 30, 23: 5, 24: 8, 25: 10, 26: 6, 27: 25, 29: 80, 30: 15}
PRINT_EVERY = int(os.environ.get('PRINT_EVERY', '200'))
# The match runner, which plays each pair of games and counts them.
MATCH = os.path.join(os.path.dirname(os.path.realpath(__file__)), 'sparring_match.sh')


def shipped_weights(root):
    """The playing weights as contender/evaluation.h holds them, and 100 percent combinations."""
    text = open(os.path.join(root, 'contender', 'evaluation.h')).read()
    body = text.split('PLAYING_WEIGHTS = {', 1)[1].split('};', 1)[0]
    values = []
    for line in body.splitlines():
        values += [int(v) for v in line.split('//')[0].replace(',', ' ').split()]
    assert len(values) == len(NAMES) - 1, len(values)
    return values + [100]


def random_opening(rng):
    """Three stones on random points of the centre 7 x 7, as c-gomoku-cli's offsets."""
    points = rng.sample([(x, y) for x in range(-3, 4) for y in range(-3, 4)], 3)
    return ', '.join(f'{x},{y}' for x, y in points)


def play_pair(brain, weights, opening, core, env):
    """The brain's score with these weights from one opening with both colours, or None when a
    game did not end on the board (a crash or a time loss of either engine)."""
    with tempfile.TemporaryDirectory(prefix='spsa-') as work:
        wrapper = os.path.join(work, 'brain.sh')
        with open(wrapper, 'w') as f:
            f.write(f'#!/bin/sh\nQUILLFEN_WEIGHTS={",".join(str(round(w)) for w in weights)} '
                    f'exec {brain}\n')
        os.chmod(wrapper, 0o755)
        openings = os.path.join(work, 'opening.txt')
        with open(openings, 'w') as f:
            f.write(opening + '\n')
        command = ['taskset', '-c', str(core), MATCH, wrapper, f'rapfi:{env["rapfi"]}', '2',
                   str(env['brain']), os.path.join(work, 'match')]
        printed = subprocess.run(command, capture_output=True, text=True,
                                 env=dict(os.environ, SPARRING_OPENINGS=openings)).stdout
    # The match prints "quillfen W-D-L w-d-l of n", then a count of each way the games ended.
    lines = printed.splitlines()
    result = next((line for line in lines if line.startswith('quillfen W-D-L')), None)
    if result is None:
        return None
    ends = lines[lines.index('how the games ended:') + 1:-1]
    if any('five connection' not in end and 'Draw' not in end for end in ends):
        return None
    wins, draws, losses = (int(n) for n in result.split()[2].split('-'))
    return wins + draws / 2 if wins + draws + losses == 2 else None


def cores_of(listing):
    """The cores of a list such as "0-6,8"."""
    cores = []
    for piece in listing.split(','):
        first, _, last = piece.partition('-')
        cores += range(int(first), int(last or first) + 1)
    return cores


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    brain, state_file = os.path.realpath(sys.argv[1]), sys.argv[2]
    root = os.path.join(os.path.dirname(os.path.realpath(__file__)), '..')
    env = {'brain': float(os.environ.get('BRAIN_SECONDS', '0.15')),
           'rapfi': float(os.environ.get('RAPFI_SECONDS', '0.05'))}
    rate = float(os.environ.get('LR', '0.02'))
    scale = float(os.environ.get('NUDGE_SCALE', '1'))
    nudges = {i: nudge * scale for i, nudge in NUDGE.items()}
    iterations = int(os.environ.get('ITERATIONS', '20000'))
    cores = cores_of(os.environ.get('CORES', '0-13'))

    if os.path.exists(state_file):
        state = json.load(open(state_file))
    else:
        state = {'theta': [float(w) for w in shipped_weights(root)], 'history': [],
                 'scored': 0.0, 'games': 0, 'lost_pairs': 0}
    # A run that goes on draws other openings and nudges than it drew before it stopped.
    rng = random.Random(int(os.environ.get('SEED', '2027')) + len(state['history']))
    lock = threading.Lock()
    stop_file = state_file + '.stop'

    def mean_of_second_half():
        half = state['history'][len(state['history']) // 2:]
        if not half:
            return state['theta']
        return [sum(h[i] for h in half) / len(half) for i in range(len(NAMES))]

    def report():
        mean = mean_of_second_half()
        score = state['scored'] / state['games'] if state['games'] else 0
        print(time.strftime('%H:%M:%S'), f'iterations {len(state["history"])}',
              f'games {state["games"]} score {100 * score:.1f} %',
              f'lost pairs {state["lost_pairs"]}', flush=True)
        print('  mean of the second half:',
              ', '.join(f'{NAMES[i]} {mean[i]:.0f}' for i in NUDGE), flush=True)
        print('  QUILLFEN_WEIGHTS=' + ','.join(str(round(w)) for w in mean), flush=True)

    def save():
        with open(state_file + '.tmp', 'w') as f:
            json.dump(state, f)
        os.replace(state_file + '.tmp', state_file)

    def worker(core):
        while True:
            with lock:
                if len(state['history']) >= iterations or os.path.exists(stop_file):
                    return
                theta = list(state['theta'])
                delta = {i: rng.choice((-1, 1)) for i in NUDGE}
                opening = random_opening(rng)
            plus, minus = list(theta), list(theta)
            for i, nudge in nudges.items():
                plus[i] += nudge * delta[i]
                minus[i] -= nudge * delta[i]
            scored_plus = play_pair(brain, plus, opening, core, env)
            scored_minus = play_pair(brain, minus, opening, core, env)
            with lock:
                if scored_plus is None or scored_minus is None:
                    state['lost_pairs'] += 1
                    continue
                for i, nudge in nudges.items():
                    state['theta'][i] += rate * nudge * (scored_plus - scored_minus) * delta[i]
                state['scored'] += scored_plus + scored_minus
                state['games'] += 4
                state['history'].append([round(w, 2) for w in state['theta']])
                if len(state['history']) % PRINT_EVERY == 0:
                    save()
                    report()

    threads = [threading.Thread(target=worker, args=(core,)) for core in cores]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    save()
    report()


if __name__ == '__main__':
    main()
