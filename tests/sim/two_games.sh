#!/usr/bin/env bash
# Two copies of the game on one documents folder, each started before the other's wins, each
# winning levels in turn: every level either won is in the file at the end, with the lower
# count where both won it. A (the bot) and B (the paddle left in the middle, then on level 2
# the bot after four seconds) win level 1 and then level 2, B each time just after A; each is
# the better player on one of the two levels, so the file the two leave together is neither
# one's own.
set -euo pipefail
sim=$1
work=$(mktemp -d)
pids=()
cleanup() {
    exec 3>&- 4>&- 2>/dev/null || true
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=C
mkdir "$work/documents"
results=$work/documents/tubrix.txt

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkfifo "$work/a.in" "$work/b.in"
"$sim" --documents "$work/documents" <"$work/a.in" >"$work/a.out" 2>&1 &
pids+=($!)
exec 3>"$work/a.in"
"$sim" --documents "$work/documents" <"$work/b.in" >"$work/b.out" 2>&1 &
pids+=($!)
exec 4>"$work/b.in"

# ask FD OUT LINE...: sends the lines, the last a `state`, and waits (a minute at most) for
# that state's answer; prints it, or stops at the first error line.
ask() {
    local fd=$1 out=$2 before
    shift 2
    before=$(wc -l <"$out")
    printf '%s\n' "$@" >&"$fd"
    for _ in $(seq 600); do
        if tail -n +"$((before + 1))" "$out" | grep -q '^{"error"'; then
            fail "$(tail -n +"$((before + 1))" "$out" | grep '^{"error"') after: $*"
        fi
        if tail -n +"$((before + 1))" "$out" | grep -q '^{"state"'; then
            tail -n +"$((before + 1))" "$out" | grep '^{"state"' | tail -n 1
            return 0
        fi
        sleep 0.1
    done
    fail "no answer to: $*"
}

# play FD OUT WHAT...: WHAT starts or continues a level, played until won (the bot steering
# with `autoplay on`, or the paddle left in the middle).
play() {
    local fd=$1 out=$2 state
    shift 2
    state=$(ask "$fd" "$out" "$@" 'wait 150' 'state')
    grep -q '"jeu":"ejGagne"' <<<"$state" || fail "not won after: $*: $state"
}
# The two players' moves, level 1 from "Jouer" and level 2 from the won message's panel.
a=('click Button1' 'autoplay on' 'wait 150' 'autoplay off' 'click panneauMessage' 'tick 1'
    'autoplay on' 'wait 150')
b=('click Button1' 'wait 150' 'click panneauMessage' 'tick 400' 'autoplay on' 'wait 150')
# Each alone, on a folder of its own, gives its own counts (the game is deterministic).
alone() {
    mkdir "$work/$1"
    printf '%s\n' 'click affichage3D' 'tick 1' "${@:2}" | "$sim" --documents "$work/$1" >/dev/null
    tr -d '\r' <"$work/$1/tubrix.txt"
}
mapfile -t alone_a < <(alone alone-a "${a[@]}")
mapfile -t alone_b < <(alone alone-b "${b[@]}")
[ "${#alone_a[@]}" = 2 ] && [ "${#alone_b[@]}" = 2 ] || fail "alone: ${alone_a[*]} / ${alone_b[*]}"
lower() {
    [ "$1" -lt "$2" ] && echo "$1" || echo "$2"
}
best=("$(lower "${alone_a[0]}" "${alone_b[0]}")" "$(lower "${alone_a[1]}" "${alone_b[1]}")")
[ "${best[*]}" != "${alone_a[*]}" ] && [ "${best[*]}" != "${alone_b[*]}" ] ||
    fail "one player was better on both levels (${alone_a[*]} against ${alone_b[*]}): the test shows nothing"

# Both games are up and in the menu, on an empty folder, before anyone wins.
for g in "3 $work/a.out" "4 $work/b.out"; do
    # shellcheck disable=SC2086
    ask $g 'click affichage3D' 'tick 1' 'state' | grep -q '"jeu":"ejMenu"' || fail "no menu"
done

# Level 1 from "Jouer", then level 2 from the won message's panel.
play 3 "$work/a.out" "${a[@]:0:2}"
play 4 "$work/b.out" "${b[@]:0:1}"
play 3 "$work/a.out" "${a[@]:3:4}"
play 4 "$work/b.out" "${b[@]:2:3}"
expected=$(printf '%s\r\n' "${best[@]}")
[ "$(cat "$results")" = "$expected" ] ||
    fail "the file holds $(od -c "$results"), not the lower counts (${alone_a[*]} against ${alone_b[*]})"
echo "two games, one file: every level kept, the lower count each"
