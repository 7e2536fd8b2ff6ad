#!/usr/bin/env python3
"""Whether pbrain-quillfen, in Rapfi's seat, sees the forced wins Rapfi found against it.

    bench/sparring_mates.py OUTDIR... [--brain PATH[,PATH...]] [--ms MS]

Each OUTDIR is one that bench/sparring_match.sh or bench/sparring_parts.sh filled. In every game
where Rapfi announced a forced win (an evaluation of +M in its messages), the position is the one
it first announced it in, with Rapfi to move. Each line gives first what quillfen said of its own
move just before: how it found it and its value for itself, which tells whether it saw itself
worse already. Then each brain (default build/pbrain/pbrain-quillfen) thinks MS milliseconds
(default 3000) in Rapfi's seat: how it found its move (vcf or vct is a proof of the win, as is a
value beyond 29000 from the search; defence that it saw a threat of quillfen's side to stop first;
search or cut a plain search; urgent a five made or blocked at once), its value, and a star where
it played another move than Rapfi. A brain that finds the win there, in Rapfi's seat, could have
seen it coming; one that plays Rapfi's move without a proof, at a value that only says it stands
better, could not: the game was lost to a slide, not to one move.

Reads the match's own messages: Rapfi is not run again. A benchmark, not a test.
"""
import argparse
import collections
import os
import re
from pathlib import Path

from sparring_more_time import brain_reply
from sparring_review import message_lines, quillfen_messages, read_games

PROVEN = ('vcf', 'vct', 'four', 'five')
# The brain's values beyond this are wins or losses its search proved.
PROVEN_VALUE = 29000


def first_mates(msg_path):
    """{game: (stone number, plies)} of Rapfi's first announced win in each game (1 = the first
    stone: the position before it is the one Rapfi was to move in)."""
    first = {}
    for game, line in message_lines(msg_path):
        found = re.match(r'(\d+)\) rapfi: .*Eval \+M(\d+)', line)
        if found and game not in first:
            first[game] = (int(found.group(1)), int(found.group(2)))
    return first


def mate_positions(outdirs):
    """(label, stones before Rapfi's move, Rapfi's move, plies to the win, what quillfen said of
    the move before: (depth, value, how) or None) for each such game."""
    positions = []
    for outdir in outdirs:
        for sgf in sorted(Path(outdir).resolve().glob('**/match.sgf')):
            games = {game['number']: game for game in read_games(str(sgf))}
            messages = sgf.parent / 'match.msg.txt'
            said = quillfen_messages(messages)
            for number, (stone, plies) in sorted(first_mates(messages).items()):
                game = games.get(number)
                if game and stone <= len(game['moves']):
                    where = sgf.parent.relative_to(Path(outdir).resolve().parent)
                    label = f'{where} game {number} move {stone}'
                    positions.append((label, game['moves'][:stone - 1], game['moves'][stone - 1],
                                      plies, said.get((number, stone - 1))))
    return positions


def brain_says(path, stones, ms):
    """The brain's move and its last message's value and way of finding it."""
    move, messages = brain_reply(path, stones, ms)
    # A five to make or to block is played before any search, with nothing said.
    if not messages:
        return move, None, 'urgent'
    said = re.search(r' ev (-?\d+) .* best \S+ (\w+)', messages[-1])
    return move, (int(said.group(1)) if said else None), (said.group(2) if said else '?')


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('outdirs', nargs='+', metavar='OUTDIR')
    parser.add_argument('--brain', default='build/pbrain/pbrain-quillfen')
    parser.add_argument('--ms', type=int, default=3000)
    args = parser.parse_args()
    brains = args.brain.split(',')
    positions = mate_positions(args.outdirs)
    print(f'{len(positions)} positions where Rapfi first announced a forced win', flush=True)
    found = [collections.Counter() for _ in brains]
    same, proven = [0] * len(brains), [0] * len(brains)
    before, worse = collections.Counter(), 0
    for label, stones, rapfi_move, plies, previous in positions:
        if previous:
            before[previous[2]] += 1
            worse += previous[1] < 0
        said = f'{previous[2]} {previous[1]}' if previous else '?'
        cells = [f'quillfen before: {said}']
        for i, brain in enumerate(brains):
            move, value, how = brain_says(brain, stones, args.ms)
            found[i][how] += 1
            same[i] += move == rapfi_move
            proven[i] += how in PROVEN or (value is not None and value > PROVEN_VALUE)
            shown = how if value is None else f'{how} {value}'
            cells.append(f'{shown}{"" if move == rapfi_move else " *"}')
        print(f'{label}, {len(stones)} stones, mate in {plies}: ' + ' | '.join(cells), flush=True)
    ways = ', '.join(f'{how} {n}' for how, n in sorted(before.items()))
    print(f'quillfen found the move before by {ways}; it scored itself worse in {worse} of '
          f'{sum(before.values())}')
    for i, brain in enumerate(brains):
        ways = ', '.join(f'{how} {n}' for how, n in sorted(found[i].items()))
        print(f'{os.path.basename(brain)}: proven {proven[i]} of {len(positions)}; '
              f'Rapfi\'s move in {same[i]} (* marks another); found by {ways}')


if __name__ == '__main__':
    main()
