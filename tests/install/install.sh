#!/usr/bin/env bash
# The game installed as a player gets it. `cmake --install` into a scratch root: every file in
# its place, the menu entry and the AppStream data valid, and the installed program started
# from another folder shows its window "Form1" with the title, then quits cleanly from its menu.
# Then the Debian package: the same bytes when built twice, accepted by lintian, its Depends
# naming the libraries, holding the tree, and the program unpacked from it elsewhere still
# finding its pictures.
set -euo pipefail
build=$1
shots=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../support/window_test.sh"
rm -rf "$shots"
mkdir -p "$shots"

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr
for f in games/tubrix share/tubrix/ball.png share/tubrix/chequer.png share/tubrix/tunnel.png \
    share/tubrix/title-card.png share/tubrix/icons/tubrix-128.png \
    share/applications/org.tubrix.Tubrix.desktop share/icons/hicolor/48x48/apps/tubrix.png \
    share/icons/hicolor/128x128/apps/tubrix.png share/icons/hicolor/256x256/apps/tubrix.png \
    share/metainfo/org.tubrix.Tubrix.metainfo.xml share/man/man6/tubrix.6.gz \
    share/doc/tubrix/copyright; do
    [ -f "$usr/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$usr/share/applications/org.tubrix.Tubrix.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/org.tubrix.Tubrix.metainfo.xml" >/dev/null ||
    fail "AppStream data: $(appstreamcli validate --no-net "$usr/share/metainfo/org.tubrix.Tubrix.metainfo.xml")"
zcat "$usr/share/man/man6/tubrix.6.gz" | grep -q '^\.TH TUBRIX 6' || fail "manual page"

# The two questions, and anything else refused.
"$usr/games/tubrix" --version | grep -qx 'tubrix [0-9.]*' || fail "--version"
[ "$("$usr/games/tubrix" --help | wc -l)" -eq 1 ] || fail "--help is one line"
status=0
"$usr/games/tubrix" --fullscreen 2>"$work/usage" || status=$?
[ "$status" -eq 2 ] && grep -q '^usage: tubrix' "$work/usage" || fail "a bad argument: status $status"

# Started from elsewhere, with a home of its own.
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" && HOME=$work/home exec "$usr/games/tubrix") 2>"$shots/stderr.txt" &
pid=$!
find_window "$pid"
[ "$(xdotool getwindowname "$window")" = Form1 ] || fail "the window is not named Form1"
# The intro title grows in over two seconds: wait until it fills part of the picture.
lit=0
title_lit() {
    shot intro
    lit=$(convert "$shots/intro.png" -colorspace gray -threshold 20% -format '%[fx:int(1000*mean)]' info:)
    [ "$lit" -gt 20 ]
}
wait_until 10 title_lit || fail "no title in the installed game's window (lit $lit/1000)"
# A click opens the menu; "Quitter" is its last button.
click 320 100
await menu "230 244 white"
click 320 244
wait_until 10 ended "$pid" || fail "Quitter did not end the installed game within ten seconds"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the installed game ended with status $status: $(cat "$shots/stderr.txt")"

# The Debian package, built from this tree, twice: in two folders, a second apart.
export SOURCE_DATE_EPOCH=1797400000
package() {
    cpack --config "$build/CPackConfig.cmake" -B "$1" >"$work/cpack.log" 2>&1 ||
        fail "cpack: $(tail -20 "$work/cpack.log")"
}
package "$work/pkg"
sleep 1
package "$work/pkg-again"
deb=$(ls "$work"/pkg/tubrix_*.deb)
cmp "$deb" "$work"/pkg-again/tubrix_*.deb || fail "two packages of one tree differ"
# Debian's own checker: no error, no warning.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]:' "$work/lintian.log" || cat "$work/lintian.log")"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libfreetype libfontconfig; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/games/tubrix ./usr/share/tubrix/title-card.png \
    ./usr/share/applications/org.tubrix.Tubrix.desktop ./usr/share/doc/tubrix/copyright; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
dpkg-deb -x "$deb" "$work/unpacked"
"$work/unpacked/usr/games/tubrix" --version >/dev/null || fail "the unpacked program"
# No folder of the machine that built it: another folder would make another program.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for folder in "$source_dir" "$(cd "$build" && pwd)"; do
    ! grep -qF "$folder" "$work/unpacked/usr/games/tubrix" || fail "the program names $folder"
done
# The changelog and the copyright as Debian reads them, and no address the project does not own.
zcat "$work/unpacked/usr/share/doc/tubrix/changelog.gz" | head -1 | grep -q '^tubrix (' ||
    fail "the changelog"
head -1 "$work/unpacked/usr/share/doc/tubrix/copyright" | grep -q '^Format: https://www.debian.org/' ||
    fail "the copyright is not machine-readable"
! grep -rlq 'tubrix\.org' "$work/unpacked" <(dpkg-deb -f "$deb") || fail "an address on tubrix.org"
echo "installed, validated, started, quit and packaged"
