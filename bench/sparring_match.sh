#!/bin/sh
# A match of pbrain-quillfen against a sparring partner in c-gomoku-cli, printing the score.
# A benchmark, not a test: a 40-game match at one second a move takes the better part of an hour.
#
#   bench/sparring_match.sh BRAIN OPPONENT GAMES SECONDS [OUTDIR]
#
# BRAIN is the pbrain-quillfen to measure. OPPONENT is "rapfi" (the sparring build's Rapfi,
# classical evaluation, one thread), "rapfi:SECONDS" (the same Rapfi on a clock of its own),
# "quillfen-d4" (the same BRAIN as the game plays it: depth 4 and no clock), or "brain:PATH"
# (another pbrain-quillfen under the same clock, to compare two versions). The openings are
# the sparring set (SPARRING_OPENINGS names another file), each played with both colours, in
# order, so a match of N games covers the first N/2 openings. SPARRING_BUILD points at the
# directory that /work/shared/sparring/build.sh filled (default /work/sparring-build).
# SPARRING_CONCURRENCY plays that many games at once (default 1); only for two brains on an
# otherwise idle machine, since each game then has a core of its own only while nothing else
# runs. SPARRING_BUSY starts that many busy loops beside the match (default 0), to see that no
# move comes late when another program takes a core.
set -eu
brain=$(realpath "$1"); opponent=$2; games=$3; seconds=$4
out=${5:-$(mktemp -d /tmp/sparring.XXXXXX)}
mkdir -p "$out"
sparring=${SPARRING_BUILD:-/work/sparring-build}
openings=${SPARRING_OPENINGS:-$(dirname "$(realpath "$0")")/../../shared/sparring/openings-15.txt}
[ -f "$openings" ] || openings=/work/shared/sparring/openings-15.txt
cli=$sparring/c-gomoku-cli

case $opponent in
rapfi | rapfi:*)
    # "rapfi:SECONDS" puts Rapfi on a shorter clock of its own: a partner both versions of the
    # brain can score against, so that a match tells them apart where one at full strength wins
    # nearly all.
    rapfiSeconds=$seconds
    case $opponent in rapfi:*) rapfiSeconds=${opponent#rapfi:} ;; esac
    other="name=rapfi cmd=$sparring/pbrain-rapfi tc=100000/$rapfiSeconds thread=1" ;;
quillfen-d4)
    # The brain with no clock and depth 4: the manager's time lines never reach it. sed leaves
    # with END, so that the runner sees the engine go.
    wrapper=$out/quillfen-d4.sh
    cat >"$wrapper" <<WRAP
#!/bin/sh
sed -u -e '/^INFO \(timeout_turn\|timeout_match\|time_left\)/d' \
       -e 's/^START \(.*\)\$/START \1\nINFO max_depth 4/' -e '/^END/q' | exec "$brain"
WRAP
    chmod +x "$wrapper"
    other="name=quillfen-d4 cmd=$wrapper tc=100000/$seconds" ;;
brain:*)
    other="name=other cmd=$(realpath "${opponent#brain:}") tc=100000/$seconds" ;;
*)
    echo "unknown opponent: $opponent" >&2; exit 2 ;;
esac

busy=""
trap 'for pid in $busy; do kill "$pid" 2>/dev/null || true; done' EXIT
i=0
while [ "$i" -lt "${SPARRING_BUSY:-0}" ]; do
    (while :; do :; done) &
    busy="$busy $!"
    i=$((i + 1))
done

# shellcheck disable=SC2086
"$cli" -engine name=quillfen cmd="$brain" tc=100000/"$seconds" \
       -engine $other \
       -rule 0 -boardsize 15 -games "$games" -repeat -concurrency "${SPARRING_CONCURRENCY:-1}" -drawafter 225 \
       -openings file="$openings" type=offset order=sequential \
       -pgn "$out/match.pgn" -sgf "$out/match.sgf" -msg "$out/match.msg.txt" \
       >"$out/cli.log" 2>&1 || true

# c-gomoku-cli counts from the first engine's side: wins - losses - draws.
line=$(grep -E "^Score of" "$out/cli.log" | tail -n 1)
echo "$line"
echo "$line" | awk -v games="$games" '{
    for (i = 1; i <= NF; i++) if ($i == "vs") { w = $(i+2); l = $(i+4); d = $(i+6) }
    n = w + l + d
    printf "quillfen W-D-L %d-%d-%d of %d, score %.1f %%\n", w, d, l, n, n ? 100 * (w + d / 2) / n : 0
}'
# How every game ended: anything but a five or a draw (a time loss, an illegal move, a crash)
# is a fault of one engine.
echo "how the games ended:"
sed -n 's/.*Finished game [0-9]* (\(.*\)): .* {\(.*\)}.*/\2/p' "$out/cli.log" | sort | uniq -c
echo "games and messages in $out"
