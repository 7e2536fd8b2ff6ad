#!/bin/sh
# Games of the sparring Rapfi against itself from random openings, to fit the contender's
# evaluation to (bench/tune_evaluation.cpp). A benchmark tool, not a test: 1000 games at 0.1 s a
# move took about eight minutes on two cores.
#
#   bench/sparring_selfplay.sh OUTDIR GAMES SECONDS [CONCURRENCY]
#
# The openings are 3 to 5 stones on random points of the centre 7 x 7, drawn once with a fixed
# seed (SELFPLAY_SEED, default 17; another seed gives games from other openings, to fit on one
# set and judge on another) into OUTDIR/openings.txt and played in random order; unbalanced ones
# are welcome, as the fit needs won and lost positions alike. The games go to OUTDIR/games.sgf,
# and Rapfi's messages, with its evaluation before every move, to OUTDIR/games.msg.txt.
set -eu
out=$1; games=$2; seconds=$3; concurrency=${4:-1}
mkdir -p "$out"
sparring=${SPARRING_BUILD:-/work/sparring-build}
python3 - "$out/openings.txt" "${SELFPLAY_SEED:-17}" <<'PY'
import random, sys
random.seed(int(sys.argv[2]))
lines = []
for _ in range(2000):
    count = random.choice([3, 4, 5])
    stones = []
    while len(stones) < count:
        p = (random.randint(-3, 3), random.randint(-3, 3))
        if p not in stones:
            stones.append(p)
    lines.append(", ".join(f"{x},{y}" for x, y in stones))
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
"$sparring/c-gomoku-cli" \
    -engine name=a cmd="$sparring/pbrain-rapfi" tc=100000/"$seconds" thread=1 \
    -engine name=b cmd="$sparring/pbrain-rapfi" tc=100000/"$seconds" thread=1 \
    -rule 0 -boardsize 15 -games "$games" -concurrency "$concurrency" -drawafter 225 \
    -openings file="$out/openings.txt" type=offset order=random \
    -sgf "$out/games.sgf" -msg "$out/games.msg.txt" >"$out/cli.log" 2>&1 || true
grep -E "^Score of" "$out/cli.log" | tail -n 1
echo "games in $out/games.sgf"
