#!/usr/bin/env bash
# End to end, as a player, from the keyboard alone and with the same home folder each time: the
# first run turns the volume down, mutes the sound, asks for the window to be remembered,
# makes the window larger and fullscreen, and leaves; the second opens as it was left, shows
# the sound still off, abandons a level from the pause menu and quits from it; the third, with
# the window no longer remembered, opens at 640 x 360 and shows the controls card on F1.
# Fullscreen needs a window manager: Debian's openbox is started on the display when there is
# none, and without it the fullscreen steps are left out.
set -euo pipefail

source "$(dirname "$0")/../support/window_test.sh"
begin_run "$1" "$2"
settings="$home/.config/tubrix/tubrix.conf"

# A window manager on the display names a window of its own on the root window, which names
# itself back (a manager that was killed leaves the root's word behind, not its window).
manager_up() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
    [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$id"
}
if ! manager_up && command -v openbox >/dev/null; then
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    helpers+=("$!")
    wait_until 10 manager_up || fail "openbox did not take the display"
fi

# The window's client size, "WxH".
size_of_window() {
    xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }'
}
has_size() {
    [ "$(size_of_window)" = "$1" ]
}
await_size() {
    wait_until 10 has_size "$1" || fail "the window is $(size_of_window), not $1"
}
screen_size() {
    xdotool getdisplaygeometry | tr ' ' x
}

# Where "Jouer" shows on the menu of a window W x H: the menu panel is centred.
await_menu() {
    local w=${2%x*} h=${2#*x}
    await "$1" "$(((w - 300) / 2 + 40)) $(((h - 217) / 2 + 40)) white"
}
# The pause menu's "Reprendre", over the play view's blue.
await_pause() {
    local w=${2%x*} h=${2#*x}
    await "$1" "$((w / 2 - 80)) $(((h - 246) / 2 + 62)) white"
}
quit_ends_cleanly() {
    wait_until 10 ended "$pid" || fail "Quitter did not end the game within ten seconds"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "Quitter ended the game with status $status"
}
setting_is() {
    grep -qx "$1" "$settings" || fail "the settings do not hold $1: $(cat "$settings" 2>&1)"
}

# --- First run: the options by the keys, then the window made larger and fullscreen.
start_game first
key Return
await_menu menu 640x360
key o
# The options over the menu: the volume's thumb at 100 %, and "Son" ticked.
await options "410 79 white" "173 105 blue"
key Left Left Left Left     # 80 %
key Down space              # "Son": off
key Down Down space         # "Se souvenir de la fenêtre": on
await options-set "377 79 white" "173 105 white" "173 157 blue"
key Escape
setting_is volume=80
setting_is muet=oui
setting_is souvenir_fenetre=oui
xdotool windowsize --sync "$window" 800 450
await_size 800x450
fullscreen=no
if manager_up; then
    key F11
    await_size "$(screen_size)"
    fullscreen=yes
fi
# "Quitter" by the keys: from "Options" in the corner round to the third in the chain.
key Tab Tab Tab Return
quit_ends_cleanly
setting_is fenetre_largeur=800
setting_is fenetre_hauteur=450
setting_is "plein_ecran=$([ "$fullscreen" = yes ] && echo oui || echo non)"

# --- Second run: as it was left; then "Abandonner" and "Quitter" from the pause menu.
start_game second
if [ "$fullscreen" = yes ]; then
    await_size "$(screen_size)"
    key F11
fi
await_size 800x450
key Return
await_menu menu-again 800x450
key o
await sound-still-off "$((400 - 180 + 33)) $((225 - 158 + 83)) white"
key Escape Tab Return       # from "Options" round to "Jouer"
await play "$((800 - 145)) $((450 - 13)) red"
key Escape
await_pause paused 800x450
key Down Down Return        # "Abandonner"
await_menu abandoned 800x450
[ -s "$home/Documents/tubrix.txt" ] && fail "abandoning stored a result"
key Tab Return              # "Jouer" again, the first in the chain
await play-again "$((800 - 145)) $((450 - 13)) red"
key Escape
await_pause paused-again 800x450
key Down Down Down Return   # "Quitter"
quit_ends_cleanly

# --- Third run: the window no longer remembered opens at 640 x 360; F1 shows the controls.
sed -i 's/^souvenir_fenetre=oui$/souvenir_fenetre=non/' "$settings"
start_game third
await_size 640x360
key F1
await card "320 295 white"   # the card's "Retour", focused
key Escape
card_closed() { shows card-closed "320 295 notwhite"; }
wait_until 10 card_closed || fail "the card did not close on Escape"
kill -TERM "$pid"
wait_until 10 ended "$pid" || fail "the game did not end on SIGTERM"
pid=
echo "end to end, options: passed"
