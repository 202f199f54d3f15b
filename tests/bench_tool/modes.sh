#!/usr/bin/env bash
# Each mode of tubrix-bench prints one line: its name, then every key of its mode and the run's
# own keys, with plain numbers; a slow picture costs the game no tick and no life.
set -euo pipefail
bench=$1
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# value LINE KEY: the number after KEY= in LINE.
value() {
    sed -n "s/.* $2=\([0-9.]*\)\( .*\)\?$/\1/p" <<<"$1"
}

check() {
    local line=$1 mode=$2
    shift 2
    [ "$(wc -l <<<"$line")" = 1 ] || fail "$mode printed more than one line: $line"
    [ "${line%% *}" = "$mode" ] || fail "the line does not start with $mode: $line"
    for key in "$@" run_cpu_ms peak_rss_kib; do
        [[ "$line" =~ \ $key=[0-9]+(\.[0-9]+)?(\ |$) ]] || fail "$mode: no number for $key in: $line"
    done
}

line=$("$bench" --frames 20)
check "$line" frames frames frame_cpu_us_median frame_cpu_us_p99 frame_wall_us_median \
    frame_wall_us_p99
[ "$(value "$line" frames)" = 20 ] || fail "frames=20 expected: $line"

line=$("$bench" --first-frame --msaa 0)
check "$line" first-frame first_frame_us_since_exec first_frame_us_since_main
since_exec=$(value "$line" first_frame_us_since_exec)
since_main=$(value "$line" first_frame_us_since_main)
[ "$since_exec" -ge "$since_main" ] || fail "the process started before main: $line"

line=$("$bench" --tick-loop 2)
check "$line" tick-loop ticks_per_s presents_per_s tick_interval_ms_median tick_interval_ms_p99 \
    process_cpu_percent
# The rate is a measurement, reported here; on a loaded machine it is not a failure.
echo "tick rate: $(value "$line" ticks_per_s) per second"

# A slow graphics card: every tick still gets its frame, so the bot misses nothing.
line=$("$bench" --tick-loop 3 --level 7 --slow-frame 40)
check "$line" tick-loop ticks_per_s presents_per_s logical_frames_per_s lives_lost
[ "$(value "$line" logical_frames_per_s)" = "$(value "$line" ticks_per_s)" ] ||
    fail "a tick without its frame: $line"
[ "$(value "$line" lives_lost)" = 0 ] || fail "a life lost to a slow picture: $line"
presents=$(value "$line" presents_per_s)
awk -v p="$presents" 'BEGIN { exit !(p <= 25) }' || fail "more pictures than a slow card draws: $line"

if "$bench" --frames 2>/dev/null; then fail "--frames without a count was accepted"; fi
if "$bench" --tick-loop 1 --level 11 2>/dev/null; then fail "--level 11 was accepted"; fi
echo "tubrix-bench: every mode passed"
