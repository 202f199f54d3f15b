#!/usr/bin/env bash
# Three results files a player may really have go through a level won by the bot in
# tubrix-sim, and every line the level did not change comes back byte for byte:
# a line that does not decode, a results file that is a link into another folder, and more
# entries than there are levels.
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C  # the ASCII code page: no byte-order mark on write

# Wins level 1 in a fresh documents folder; prints the bounces it was won with.
win_level_one() {
    local documents=$1 state
    state=$(printf '%s\n' 'click affichage3D' 'tick 1' 'click Button1' 'autoplay on' \
        'wait 120' 'state' | "$sim" --documents "$documents")
    grep -q '"jeu":"ejGagne"' <<<"$state" || { echo "level 1 not won: $state" >&2; exit 1; }
    grep -o '"statistiques":\["[0-9]*"' <<<"$state" | grep -o '[0-9]*'
}

check() {
    local what=$1 written=$2 expected=$3
    if ! cmp "$written" "$expected"; then
        echo "FAIL: $what" >&2
        od -c "$written" | head -5 >&2
        exit 1
    fi
    echo "ok: $what"
}

# A line that does not decode (Latin-1 in ASCII) between two that do.
mkdir "$work/undecodable"
printf '99999\r\n\xe9t\xe9\r\n30\r\n' >"$work/undecodable/tubrix.txt"
n=$(win_level_one "$work/undecodable")
printf '%s\r\n\xe9t\xe9\r\n30\r\n' "$n" >"$work/undecodable.expected"
check "an undecodable line is kept" "$work/undecodable/tubrix.txt" "$work/undecodable.expected"

# The results file is a link into a synced folder: the link stays, its target is replaced.
mkdir -p "$work/linked/sync"
printf '99999\n42\n' >"$work/linked/sync/scores.txt"
ln -s "$work/linked/sync/scores.txt" "$work/linked/tubrix.txt"
n=$(win_level_one "$work/linked")
[[ -L "$work/linked/tubrix.txt" ]] || { echo "FAIL: the link was replaced" >&2; exit 1; }
printf '%s\r\n42\r\n' "$n" >"$work/linked.expected"
check "a linked file stays a link" "$work/linked/sync/scores.txt" "$work/linked.expected"

# Twelve entries, two more than there are levels.
mkdir "$work/twelve"
{ printf '99999\r\n'; for i in $(seq 2 12); do printf '%d\r\n' "$((i * 10))"; done; } \
    >"$work/twelve/tubrix.txt"
n=$(win_level_one "$work/twelve")
{ printf '%s\r\n' "$n"; for i in $(seq 2 12); do printf '%d\r\n' "$((i * 10))"; done; } \
    >"$work/twelve.expected"
check "twelve entries are all kept" "$work/twelve/tubrix.txt" "$work/twelve.expected"
