# Sourced by the tests that drive the real game in a real window under X, as a player would:
# xdotool for the hand, ImageMagick for the eye. Every wait is for what the test looks for,
# with a deadline: a slow machine makes a test slower, never a flake.
#
# The caller sets `shots` (the folder pictures go to) and, once found, `window`.

# begin_run GAME SHOTS: the game to run, a fresh folder for the pictures, and a home folder of
# the run's own (`home`); at exit the game (`pid`) and every process in `helpers` are ended and
# the home folder removed. Without an X display the test is skipped (77).
begin_run() {
    game=$1
    shots=$2
    [ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
    # The game on this display and nowhere else: should SDL not reach it for a moment, the game
    # ends with its own message instead of opening its window on another video driver.
    export SDL_VIDEODRIVER=x11
    command -v xdotool >/dev/null && command -v convert >/dev/null ||
        { echo "xdotool and ImageMagick needed"; exit 1; }
    rm -rf "$shots"
    mkdir -p "$shots"
    home=$(mktemp -d)
    pid=
    helpers=()
    trap end_run EXIT
}

# documents_in NAME: the desktop's documents folder is $home/NAME for the games started after.
documents_in() {
    mkdir -p "$home/.config"
    echo "XDG_DOCUMENTS_DIR=\"\$HOME/$1\"" > "$home/.config/user-dirs.dirs"
}

end_run() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    local helper
    for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
    rm -rf "$home"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
wait_until() {
    poll_until 0.1 "$@"
}

# poll_until EVERY SECONDS COMMAND...: the same, looking every EVERY seconds (a costly look,
# such as a screenshot over minutes, need not take a core from the game).
poll_until() {
    local every=$1 end=$((SECONDS + $2))
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep "$every"
    done
}

# find_window PID: the game's window once it shows (in `window`), or a failure naming what the
# game wrote if it ended first or showed nothing within a minute.
find_window() {
    local pid=$1 found=
    window_up() {
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
        found=$(xdotool search --onlyvisible --classname '^tubrix$' 2>/dev/null | head -1)
        [ -n "$found" ]
    }
    wait_until 60 window_up || fail "no window within a minute"
    window=$found
    xdotool windowmove --sync "$window" 0 0
    xdotool windowfocus --sync "$window" || true
}

# start_game NAME: the game in the run's home folder, its standard error kept as
# stderr-NAME.txt, once its window shows.
start_game() {
    HOME=$home XDG_CONFIG_HOME=$home/.config "$game" 2>"$shots/stderr-$1.txt" &
    pid=$!
    find_window "$pid"
}

# ended PID: the process is gone.
ended() {
    ! kill -0 "$1" 2>/dev/null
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

# shows SHOT "X Y KIND"...: takes the shot, and whether every pixel is what is asked.
shows() {
    local shot=$1 wanted
    shift
    shot "$shot"
    for wanted in "$@"; do
        # shellcheck disable=SC2086
        pixel_is "$shot" $wanted || return 1
    done
}

# await SHOT "X Y KIND"...: the shot, taken again until every pixel is what is asked, for at
# most ten seconds.
await() {
    wait_until 10 shows "$@" || fail "$1 never showed: ${*:2}"
}

# How many pixels of a rectangle of a shot are near white.
count_white() {
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { if ($2 > 200 && $3 > 200 && $4 > 200) n++ } END { print n + 0 }'
}

# How many pixels of a rectangle of a shot are crimson (the bounce counter's text).
count_crimson() {
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { r = $2; g = $3; b = $4;
                        if (r > 150 && r > b + 40 && r > g + 80) n++ } END { print n + 0 }'
}

# Whether two shots are the same picture.
same_picture() {
    [ "$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1)" = 0 ]
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

key() {
    xdotool key --window "$window" "$@"
}
