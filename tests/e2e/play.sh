#!/usr/bin/env bash
# End to end, as a player: the game starts in a window, a click leaves the intro, "Jouer"
# starts level 1, the paddle is dragged, the level is won with the paddle left in the middle
# (the ball comes back along the axis; a lost level is replayed), the result lands in the
# documents folder; a second run does it all from the keyboard, with a pause; a third opens
# the menu, mutes the sound and "Quitter" ends the program with status 0.
set -euo pipefail

game=$1
shots=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
command -v xdotool >/dev/null && command -v convert >/dev/null || { echo "xdotool and ImageMagick needed"; exit 1; }

rm -rf "$shots"
mkdir -p "$shots"
home=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/.config"
echo 'XDG_DOCUMENTS_DIR="$HOME/Papiers"' > "$home/.config/user-dirs.dirs"
results="$home/Papiers/tubrix.txt"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

start_game() {
    HOME=$home XDG_CONFIG_HOME=$home/.config "$game" 2>"$shots/stderr-$1.txt" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --class '^tubrix$' | head -1)
    xdotool windowmove --sync "$window" 0 0
    xdotool windowfocus --sync "$window" || true
}

shot() {
    import -window "$window" "$shots/$1.png"
}

# The colour of a pixel of a shot as "r g b", 0 to 255.
pixel() {
    convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# Whether a pixel is "blue", "red", "crimson", "white", "notwhite" or "orange".
pixel_is() {
    local shot=$1 x=$2 y=$3 kind=$4 r g b
    read -r r g b <<<"$(pixel "$shot" "$x" "$y")"
    case $kind in
        blue) [ "$b" -gt 120 ] && [ "$b" -gt $((r + 60)) ] ;;
        red) [ "$r" -gt 150 ] && [ "$r" -gt $((g + 60)) ] ;;
        crimson) [ "$r" -gt 150 ] && [ "$r" -gt $((b + 40)) ] && [ "$r" -gt $((g + 80)) ] ;;
        white) [ "$r" -gt 180 ] && [ "$g" -gt 180 ] && [ "$b" -gt 180 ] ;;
        notwhite) [ "$r" -lt 180 ] || [ "$g" -lt 180 ] ;;
        orange) [ "$r" -gt 180 ] && [ "$b" -lt 150 ] && [ "$r" -gt $((b + 60)) ] ;;
        *) return 1 ;;
    esac
}

expect_pixel() {
    pixel_is "$@" || fail "$1 at $2,$3 is ($(pixel "$1" "$2" "$3")), not $4"
}

# await SHOT "X Y KIND"...: takes the shot again until every pixel is what is asked, for at
# most ten seconds. The game shows what it was asked as soon as it can; the test only waits
# for it, however slow the machine.
await() {
    local shot=$1 wanted
    shift
    for _ in $(seq 100); do
        shot "$shot"
        local all=1
        for wanted in "$@"; do
            # shellcheck disable=SC2086
            pixel_is "$shot" $wanted || { all=0; break; }
        done
        [ "$all" = 1 ] && return 0
        sleep 0.1
    done
    fail "$shot never showed: $*"
}

# How many pixels of a rectangle of a shot are crimson (the bounce counter's text).
count_crimson() {
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { r = $2; g = $3; b = $4;
                        if (r > 150 && r > b + 40 && r > g + 80) n++ } END { print n + 0 }'
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

key() {
    xdotool key --window "$window" "$@"
}

# How many pixels of a rectangle of a shot are near white.
count_white() {
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { if ($2 > 200 && $3 > 200 && $4 > 200) n++ } END { print n + 0 }'
}

# Whether two shots are the same picture.
same_picture() {
    [ "$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1)" = 0 ]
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
for x in 340 360 380 400 420; do
    xdotool mousemove --window "$window" "$x" 180
    sleep 0.03
done
shot drag
xdotool mouseup 1

expect_pixel play 320 300 blue
for x in 495 527 559 591 623; do expect_pixel play "$x" 347 red; done
[ "$(count_crimson play 580 0 60 25)" -gt 5 ] || fail "no bounce counter at the top right"
expect_pixel play 262 150 white
expect_pixel drag 262 150 notwhite

# Left in the middle, the paddle sends the ball back along the axis until the finish. Should
# the level be lost, the player presses "Réessayer" after "Perdu :(" (a click there during play
# lands on the tunnel and does nothing).
for second in $(seq 240); do
    [ -s "$results" ] && break
    sleep 1
    if [ $((second % 4)) = 0 ] && [ ! -s "$results" ]; then click 200 236; fi
done
[ -s "$results" ] || fail "no results file in the documents folder after four minutes"
shot won
grep -aq '[0-9]' "$results" || fail "the results file holds no number"
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly on SIGTERM"
pid=

# --- Second run: the keyboard alone, from the intro to "Gagné :)".
rm -f "$results"
start_game keys
key Return
await menu-keys "230 111 white"
key Down Return   # the focus on "Jouer", then Enter
await play-keys "320 300 blue" "495 347 red" "623 347 red"
expect_pixel play-keys 262 150 white
xdotool keydown --window "$window" Right
sleep 0.6
shot right
xdotool keyup --window "$window" Right
expect_pixel right 262 150 notwhite
# Escape pauses under the "Pause" panel, and the picture stands still until Escape again.
key Escape
sleep 0.3
shot paused
[ "$(count_white paused 240 130 160 55)" -gt 150 ] || fail "no \"Pause\" over the play view"
sleep 0.5
shot paused-later
same_picture paused paused-later || fail "the picture changed while paused"
key Escape
sleep 0.5
shot resumed
same_picture paused resumed && fail "the game did not resume"
# Left alone the paddle glides back to the middle and the level is won; after a loss, Enter
# leaves the message for the menu and Enter again starts "Jouer", still focused.
for second in $(seq 240); do
    [ -s "$results" ] && break
    sleep 1
    if [ $((second % 4)) = 0 ] && [ ! -s "$results" ]; then key Return; fi
done
[ -s "$results" ] || fail "the keyboard alone did not win level 1 in four minutes"
await won-keys "140 130 orange"   # the message panel, "Gagné :)"
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly on SIGTERM"
pid=

# --- Third run: from the menu, "Quitter".
start_game quit
click 320 180
await menu-quit "230 244 white"   # "Quitter", the fourth menu button, beside its text
# M mutes: a speaker crossed out in the top-left corner for a moment.
key m
await muted "35 25 red" "17 26 white"
click 320 244
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "Quitter ended the game with status $status"
echo "end to end: passed"
