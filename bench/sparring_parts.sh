#!/bin/sh
# The same match as bench/sparring_match.sh, split by opening into parts that run at once, each
# pinned to a core pair of its own, and the score of all parts added up. Both engines of a game
# think on one thread, so a pair of cores per game keeps the clock as fair as a match alone,
# and a 40-game match at 5 s a move takes about half an hour instead of several hours.
#
#   bench/sparring_parts.sh BRAIN OPPONENT GAMES SECONDS OUTDIR
#
# BRAIN, OPPONENT, GAMES and SECONDS are sparring_match.sh's. The first GAMES/2 openings (of
# SPARRING_OPENINGS, as there) are dealt out in turn to SPARRING_PARTS parts (default: one per
# core pair of this machine, at most one per opening). Part K plays on cores 2K and 2K+1, so the
# machine needs 2·SPARRING_PARTS cores; keep other work off them. OUTDIR/part-K holds each
# part's games and messages, for sparring_report.py and sparring_review.py.
set -eu
here=$(dirname "$(realpath "$0")")
brain=$(realpath "$1"); opponent=$2; games=$3; seconds=$4; out=$5
openings=${SPARRING_OPENINGS:-$here/../../shared/sparring/openings-15.txt}
[ -f "$openings" ] || openings=/work/shared/sparring/openings-15.txt
mkdir -p "$out"

pairs=$(( $(nproc) / 2 ))
wanted=$(( games / 2 ))
parts=${SPARRING_PARTS:-$pairs}
[ "$parts" -le "$wanted" ] || parts=$wanted
if [ "$parts" -lt 1 ] || [ "$parts" -gt "$pairs" ]; then
    echo "need 1 to $pairs parts (2 cores each) for $games games; got $parts" >&2
    exit 2
fi

# Opening i goes to part i mod parts, in order, so the parts together play the first openings.
k=0
while [ "$k" -lt "$parts" ]; do
    head -n "$wanted" "$openings" | awk -v k="$k" -v n="$parts" '(NR - 1) % n == k' \
        >"$out/openings-$k.txt"
    k=$((k + 1))
done

pids=""
k=0
while [ "$k" -lt "$parts" ]; do
    partGames=$((2 * $(wc -l <"$out/openings-$k.txt")))
    SPARRING_OPENINGS="$out/openings-$k.txt" SPARRING_CONCURRENCY=1 \
        taskset -c "$((2 * k)),$((2 * k + 1))" "$here/sparring_match.sh" \
        "$brain" "$opponent" "$partGames" "$seconds" "$out/part-$k" >"$out/part-$k.out" 2>&1 &
    pids="$pids $!"
    k=$((k + 1))
done
for pid in $pids; do wait "$pid" || true; done

# Each part prints "quillfen W-D-L w-d-l of n, score s %" and then how its games ended, a count
# and a reason a line: the parts' counts are added.
k=0
while [ "$k" -lt "$parts" ]; do cat "$out/part-$k.out"; k=$((k + 1)); done >"$out/parts.out"
awk '
    $1 == "quillfen" && $2 == "W-D-L" {
        split($3, c, "-"); w += c[1]; d += c[2]; l += c[3]; n += $5
        parts = parts sprintf("%s%s", sep, $3); sep = ", "
    }
    END {
        printf "quillfen W-D-L %d-%d-%d of %d, score %.1f %% (parts: %s)\n", w, d, l, n,
               n ? 100 * (w + d / 2) / n : 0, parts
    }' "$out/parts.out"
echo "how the games ended:"
awk '/^how the games ended:/ { ended = 1; next }
     /^games and messages/ { ended = 0 }
     ended { count = $1; $1 = ""; sum[substr($0, 2)] += count }
     END { for (reason in sum) printf "%7d %s\n", sum[reason], reason }' "$out/parts.out" | sort -k2
# The score by colour, from each part's report: the parts' counts are added.
k=0
while [ "$k" -lt "$parts" ]; do
    python3 "$here/sparring_report.py" "$out/part-$k" | grep '^quillfen as ' || true
    k=$((k + 1))
done | awk '
    { split($5, c, "-"); colour = $3; w[colour] += c[1]; d[colour] += c[2]; l[colour] += c[3] }
    END {
        for (colour in w) {
            n = w[colour] + d[colour] + l[colour]
            printf "quillfen as %s W-D-L %d-%d-%d of %d, score %.1f %%\n", colour, w[colour],
                   d[colour], l[colour], n, n ? 100 * (w[colour] + d[colour] / 2) / n : 0
        }
    }' | sort
echo "games and messages in $out/part-*"
