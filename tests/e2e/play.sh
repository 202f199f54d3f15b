#!/usr/bin/env bash
# End to end, as a player: the game starts in a window, a click leaves the intro, "Jouer"
# starts level 1, the paddle is dragged, the level is won with the paddle left in the middle
# (the ball comes back along the axis; a lost level is replayed), the result lands in the
# documents folder with the replay of the record, which tubrix-sim plays again to the same end;
# a second run does it all from the keyboard, with a pause; a third opens the menu, mutes the
# sound and "Quitter" ends the program with status 0.
set -euo pipefail

source "$(dirname "$0")/../support/window_test.sh"
begin_run "$1" "$2"
sim=$3
documents_in Papiers
results="$home/Papiers/tubrix.txt"
replay="$home/Papiers/tubrix-replays/niveau-1.replay"

# The record's replay, kept beside the results, played again headless by tubrix-sim: the level
# the window played, input for input, ends exactly as it did.
replay_matches() {
    [ -s "$replay" ] || fail "no replay of the record beside the results"
    local verdict
    verdict=$("$sim" --verify "$replay") ||
        fail "tubrix-sim does not play the window's replay to the same end: $verdict"
    echo "replay of the $1: $verdict"
}

# stop_game: SIGTERM, and the game must end cleanly within ten seconds.
stop_game() {
    kill -TERM "$pid"
    wait_until 10 ended "$pid" || fail "the game did not end within ten seconds of SIGTERM"
    wait "$pid" || fail "the game did not end cleanly on SIGTERM"
    pid=
}

# The level is won once the results file holds something. Should it be lost instead, the
# player presses "Réessayer" under "Perdu :(" (the message panel, orange)...
won_or_retry() {
    [ -s "$results" ] && return 0
    shot waiting
    if pixel_is waiting 140 130 orange; then click 200 236; fi
    return 1
}
# ...or, from the keyboard, Enter leaves the message for the menu and Enter again starts
# "Jouer", still focused.
won_or_enter() {
    [ -s "$results" ] && return 0
    shot waiting
    if pixel_is waiting 140 130 orange || pixel_is waiting 230 111 white; then key Return; fi
    return 1
}

# --- First run: play level 1 and win it.
start_game play
shot intro
click 320 180
await menu "230 111 white"   # "Jouer", the first menu button, beside its text
click 320 111
# Past the dissolve: the floor and all five lives show, no pixel of the picture it dissolves.
await play "320 300 blue" "495 347 red" "527 347 red" "559 347 red" "591 347 red" "623 347 red"

# Drag the paddle to the right at once, while the ball is still on its way out, and look
# while it is held; let go before the ball comes back.
xdotool mousemove --window "$window" 320 180 mousedown 1
for x in 340 360 380 400 420; do xdotool mousemove --window "$window" "$x" 180; done
# Held, the paddle has left the middle.
await drag "262 150 notwhite"
xdotool mouseup 1

expect_pixel play 320 300 blue
for x in 495 527 559 591 623; do expect_pixel play "$x" 347 red; done
[ "$(count_crimson play 580 0 60 25)" -gt 5 ] || fail "no bounce counter at the top right"
expect_pixel play 262 150 white

# Left in the middle, the paddle sends the ball back along the axis until the finish. Should
# the level be lost, the player presses "Réessayer" under "Perdu :(".
poll_until 0.5 240 won_or_retry ||
    fail "no results file in the documents folder after four minutes"
shot won
grep -aq '[0-9]' "$results" || fail "the results file holds no number"
stop_game
replay_matches "mouse's win"

# --- Second run: the keyboard alone, from the intro to "Gagné :)".
rm -f "$results" "$replay"
start_game keys
key Return
await menu-keys "230 111 white"
key Down Return   # the focus on "Jouer", then Enter
await play-keys "320 300 blue" "495 347 red" "623 347 red"
expect_pixel play-keys 262 150 white
xdotool keydown --window "$window" Right
# Held, the key moves the paddle off the middle.
await right "262 150 notwhite"
xdotool keyup --window "$window" Right
# Escape pauses under the "Pause" panel, and the picture stands still until Escape again.
key Escape
paused() {
    shot paused
    [ "$(count_white paused 240 130 160 55)" -gt 150 ]
}
wait_until 10 paused || fail "no \"Pause\" over the play view"
# Watched for half a second (not a wait for the game: the time it is given to move).
sleep 0.5
shot paused-later
same_picture paused paused-later || fail "the picture changed while paused"
key Escape
moved_on() {
    shot resumed
    ! same_picture paused resumed
}
wait_until 10 moved_on || fail "the game did not resume"
# Left alone the paddle glides back to the middle and the level is won.
poll_until 0.5 240 won_or_enter ||
    fail "the keyboard alone did not win level 1 in four minutes"
await won-keys "140 130 orange"   # the message panel, "Gagné :)"
stop_game
replay_matches "keyboard's win, with a pause"

# --- Third run: from the menu, "Quitter".
start_game quit
click 320 180
await menu-quit "230 244 white"   # "Quitter", the fourth menu button, beside its text
# M mutes: a speaker crossed out in the top-left corner for a moment.
key m
await muted "35 25 red" "17 26 white"
click 320 244
wait_until 10 ended "$pid" || fail "Quitter did not end the game within ten seconds"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "Quitter ended the game with status $status"
echo "end to end: passed"
