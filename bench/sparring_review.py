#!/usr/bin/env python3
"""Where pbrain-quillfen's lost games were lost, in Rapfi's eyes.

    bench/sparring_review.py OUTDIR [MS] [GAME ...]

OUTDIR is a directory bench/sparring_match.sh filled. For every game quillfen lost over the
board (or only the GAMEs named, numbered as in the match), Rapfi thinks MS milliseconds
(default 1000) on each position where quillfen was to move, and the line printed gives, move by
move, Rapfi's evaluation for quillfen before the move (M for a forced win, -M for a forced
loss), quillfen's own at its deepest finished depth, and a star where quillfen played another
move than Rapfi would. The move after which Rapfi first finds a forced win against quillfen is
named (the last one before Rapfi's evaluation shows the loss): the game was lost there, or
earlier by a slide the evaluations show.

Rapfi is test equipment here, an oracle for the positions; its evaluations at a short time are
noisy (a few dozen points), so read a slide over several moves, not one step. SPARRING_BUILD
points at the sparring build (default /work/sparring-build). A benchmark, not a test: it takes
about MS per position.
"""
import os
import re
import sys
import time

from pbrain_clock import start

MATE = 100000


def board_of(stones):
    """The BOARD fields of `stones` (in play order) for the side to move next."""
    # 1 marks the stones of the side to move: those an even count from the end.
    return {stone: 1 if (len(stones) - i) % 2 == 0 else 2 for i, stone in enumerate(stones)}


def start_rapfi(ms):
    """Rapfi from the sparring build, thinking `ms` milliseconds a move."""
    return start(os.path.join(os.environ.get('SPARRING_BUILD', '/work/sparring-build'),
                              'pbrain-rapfi'),
                 [f'timeout_turn {ms}', 'timeout_match 100000000', 'time_left 100000000'])


def quillfen_side(game):
    """'B' or 'W' for the colour quillfen played, and whether it lost over the board."""
    colour = 'B' if game['black'] == 'quillfen' else 'W'
    lost = game['result'][:1] == ('W' if colour == 'B' else 'B') and 'five' in game['ending']
    return colour, lost


def rapfi_judges(rapfi, board):
    """Rapfi's reply to BOARD fields `board` and its evaluation (None when it printed none)."""
    # Rapfi reads its input again before its search has quite finished: a board sent at once
    # after its last answer can lose its first line, and every stone then comes back as an
    # unknown command. A short pause lets it settle.
    time.sleep(0.2)
    reply, messages, _, _ = rapfi.answer(board)
    value = None
    for line in messages:
        found = re.search(r'Eval ([+-]?)(M?)(\d+)', line)
        if found:
            sign = -1 if found.group(1) == '-' else 1
            value = sign * (MATE if found.group(2) else int(found.group(3)))
    return reply, value


def rapfi_thinks(rapfi, stones):
    """Rapfi's move and evaluation for the side to move after `stones` (in play order)."""
    reply, value = rapfi_judges(rapfi, board_of(stones))
    x, y = (int(v) for v in reply.split(','))
    return (x, y), value


def read_games(path):
    games = []
    for record in open(path).read().split('(;')[1:]:
        head = re.search(r'PB\[(.*?)\]PW\[(.*?)\]RE\[(.*?)\]TE\[(.*?)\]', record)
        moves = [(ord(a) - 97, ord(b) - 97) for a, b in re.findall(r';[BW]\[([a-o])([a-o])\]', record)]
        # Games played side by side are written as they end: the number is the game's own.
        number = int(re.search(r'GN\[(\d+)\]', record).group(1))
        games.append({'number': number, 'black': head.group(1), 'white': head.group(2),
                      'result': head.group(3), 'ending': head.group(4), 'moves': moves})
    return sorted(games, key=lambda game: game['number'])


def message_lines(path):
    """(game number, line) for each line of a match's messages, after its game's header."""
    game = 0
    for line in open(path, errors='replace'):
        started = re.match(r'Game ID: (\d+)', line)
        if started:
            game = int(started.group(1))
            continue
        yield game, line


def quillfen_messages(path):
    """What quillfen's last message of each move said, by game and move number (1 = the first
    stone): (depth, value, how the move was found)."""
    said = {}
    for game, line in message_lines(path):
        found = re.match(r'(\d+)\) quillfen: depth (\d+) ev (-?\d+) .* best \S+ (\w+)', line)
        if found:
            said[(game, int(found.group(1)))] = (int(found.group(2)), int(found.group(3)),
                                                 found.group(4))
    return said


def quillfen_values(path):
    """quillfen's value at its deepest finished depth, by game and move number (1 = first stone)."""
    return {key: value for key, (_, value, how) in quillfen_messages(path).items()
            if how in ('search', 'defence', 'cut', 'only')}


def shown(value):
    if value is None:
        return '?'
    return 'M' if value >= MATE else '-M' if value <= -MATE else str(value)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    ms = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    wanted = {int(a) for a in sys.argv[3:]}
    games = read_games(os.path.join(out, 'match.sgf'))
    ours = quillfen_values(os.path.join(out, 'match.msg.txt'))
    rapfi = start_rapfi(ms)
    for game in games:
        number = game['number']
        colour, lost = quillfen_side(game)
        if (wanted and number not in wanted) or (not wanted and not lost):
            continue
        steps, turning, previous = [], None, None
        # The first three stones are the opening; black moves at even indices.
        for ply in range(3, len(game['moves'])):
            if (ply % 2 == 0) != (colour == 'B'):
                continue
            best, value = rapfi_thinks(rapfi, game['moves'][:ply])
            played = game['moves'][ply]
            mark = '' if best == played else '*'
            steps.append(f'{ply + 1}:{shown(value)}/{shown(ours.get((number, ply + 1)))}{mark}')
            if value is not None and value <= -MATE:
                if previous:
                    turning = 'forced loss after move {} {} (Rapfi preferred {})'.format(*previous)
                break
            previous = (ply + 1, played, best)
        side = 'black' if colour == 'B' else 'white'
        print(f'game {number}, quillfen {side}, {game["result"]}, {len(game["moves"])} moves: '
              f'{turning or "no forced loss found before the end"}', flush=True)
        print('  move:Rapfi/quillfen  ' + ' '.join(steps), flush=True)
    rapfi.finish()


if __name__ == '__main__':
    main()
