#!/usr/bin/env bash
# End to end, as a player watching a record: a level 1 record run won by tubrix-sim's bot lies
# beside the results. "Records" on the menu lists it, "Revoir" plays it in the window (sped up
# to x4) to the message its run showed, the same picture of that message as tubrix-sim's at
# the run's end, then the records show again, and nothing in the player's folder changed.
# `tubrix --replay FILE` plays it the same from the command line.
set -euo pipefail

source "$(dirname "$0")/../support/window_test.sh"
begin_run "$1" "$2"
sim=$3
documents_in Papiers
papiers="$home/Papiers"
replay="$papiers/tubrix-replays/niveau-1.replay"

# The record run, and the picture of its message as tubrix-sim shows it at the run's end.
"$sim" --documents "$papiers" >"$shots/sim.txt" <<SCRIPT
wait 0.5
click affichage3D
wait 1
click Button1
autoplay on
wait 40
screenshot $shots/sim-end.png
state
SCRIPT
[ -s "$replay" ] || fail "tubrix-sim's bot kept no replay of its record"
grep -q '"lMessage":"Gagné :) Parfait !\\rRecord !"' "$shots/sim.txt" ||
    fail "tubrix-sim's bot did not win level 1 with a record"
folder() { (cd "$papiers" && find . -type f -exec md5sum {} + | sort); }
before=$(folder)

# The message's words, where they stand in the middle of its panel: the same pixels as
# tubrix-sim's (the tunnel around the panel may differ by the paddle's last glide).
same_message() {
    local crop=300x80+170+140
    convert "$shots/$1.png" -crop "$crop" +repage "$shots/$1-message.png"
    convert "$shots/sim-end.png" -crop "$crop" +repage "$shots/sim-end-message.png"
    local differ
    differ=$(compare -metric AE -fuzz 2% "$shots/$1-message.png" "$shots/sim-end-message.png" \
        null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "the message watched in $1 differs from tubrix-sim's ($differ pixels)"
}
# The records panel, its title in white over its blue.
records_shown() {
    shot "$1"
    [ "$(count_white "$1" 250 50 140 36)" -gt 150 ]
}
message_shown() {
    shows "$1" "140 130 orange"
}

# --- From the menu: "Records", then "Revoir" on level 1's row, then x4.
start_game records
click 320 180
await menu "230 111 white"
click 476 338                    # "Records", left of "Options"
wait_until 10 records_shown records || fail "\"Records\" did not open the records"
click 268 104                    # level 1's "Revoir"
await watching "320 300 blue"
click 445 26                     # "x4" in the replay's bar
wait_until 20 message_shown watched-end || fail "the replay did not end with its message"
same_message watched-end
wait_until 10 records_shown records-again || fail "the records did not show again"
stop_game() {
    kill -TERM "$pid"
    wait_until 10 ended "$pid" || fail "the game did not end within ten seconds of SIGTERM"
    wait "$pid" || fail "the game did not end cleanly on SIGTERM"
    pid=
}
stop_game
[ "$(folder)" = "$before" ] || fail "watching a replay changed the player's folder"

# --- From the command line: the replay at once, then the records.
HOME=$home XDG_CONFIG_HOME=$home/.config "$game" --replay "$replay" 2>"$shots/stderr-cli.txt" &
pid=$!
find_window "$pid"
await watching-cli "320 300 blue"
click 445 26
wait_until 20 message_shown cli-end || fail "tubrix --replay did not end with the run's message"
same_message cli-end
wait_until 10 records_shown records-cli || fail "the records did not show after tubrix --replay"
stop_game
[ "$(folder)" = "$before" ] || fail "tubrix --replay changed the player's folder"
echo "records end to end: passed"
