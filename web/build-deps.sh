#!/usr/bin/env bash
# The C libraries the game needs, built for the browser from Debian's own source packages:
# zlib, libpng, FreeType and the GLU tessellator, as static libraries under PREFIX. The
# system's apt configuration is left as it is: the source lines live in a private state folder.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/network.sh"
prefix=$1
work=$prefix/src
mkdir -p "$work" "$prefix/lib" "$prefix/include"
# Built again only when this script or the compiler changes, or a library went missing.
stamp=$( (cat "$0" && emcc --version) | sha256sum | cut -d' ' -f1)
if [ "$(cat "$prefix/built-by" 2>/dev/null)" = "$stamp" ] &&
    ls "$prefix"/lib/{libz,libpng,libfreetype,libtess}.a >/dev/null 2>&1; then
    exit 0
fi
rm -f "$prefix/built-by"

# --- The sources, from the archive the machine already uses.
apt_state=$work/apt
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
# Debian's own lines, as source lines (deb822 or one-line format, whichever the machine has).
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_state/debian.sources"
else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_state/debian.list"
fi
apt_private=(-o "Dir::Etc::SourceParts=$apt_state" -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache")
archives=$(debian_archives)
fetch_or_stop "the list of Debian's source packages" "$archives" \
    apt-get "${apt_private[@]}" update --error-on=any

# Unpacks the source of PACKAGE in $work/PACKAGE; when the newest version is gone from the
# archive, the one before it. Where only Debian's changes are missing, the upstream tarball
# alone serves: the build needs no Debian patch.
fetch() {
    local package=$1 version dl=$work/dl-$1 dsc orig
    [ -d "$work/$package" ] && return 0
    for version in $(apt-cache "${apt_private[@]}" showsrc "$package" |
        sed -n 's/^Version: //p' | sort -rV | uniq); do
        rm -rf "$dl"
        mkdir -p "$dl"
        (cd "$dl" && apt-get "${apt_private[@]}" -qq source --download-only \
            "$package=$version" >/dev/null 2>&1) || true
        dsc=$(find "$dl" -name '*.dsc' | head -1)
        # Unpacked beside, then moved in whole: an interrupted run leaves no half a source.
        if [ -n "$dsc" ] && (cd "$dl" && dpkg-source --no-check -x "$dsc" src >/dev/null 2>&1); then
            mv "$dl/src" "$work/$package"
            return 0
        fi
        orig=$(find "$dl" -name '*.orig.tar.*' ! -name '*.asc' ! -name '*-ft2*' | head -1)
        rm -rf "$dl/src"
        if [ -n "$orig" ] && mkdir -p "$dl/src" &&
            tar -xf "$orig" -C "$dl/src" --strip-components=1; then
            mv "$dl/src" "$work/$package"
            return 0
        fi
    done
    echo "build-deps.sh: could not fetch the source package $package from $archives" >&2
    exit 1
}

fetch zlib
fetch libpng1.6
fetch freetype
fetch libglu

# Compiles FILES into lib/NAME.a with FLAGS.
library() {
    local name=$1 flags=$2
    shift 2
    local objects=() file object
    mkdir -p "$work/obj-$name"
    for file in "$@"; do
        object=$work/obj-$name/$(basename "${file%.*}").o
        # shellcheck disable=SC2086
        emcc -O2 $flags -c "$file" -o "$object"
        objects+=("$object")
    done
    rm -f "$prefix/lib/$name.a"
    emar rcs "$prefix/lib/$name.a" "${objects[@]}"
}

# zlib: its CMake wants a Windows resource file, so its sources are compiled directly (the
# gz* file functions are not needed).
z=$work/zlib
library libz "-I$z" "$z"/{adler32,compress,crc32,deflate,inflate,infback,inftrees,inffast,trees,uncompr,zutil}.c
cp "$z"/zlib.h "$z"/zconf.h "$prefix/include/"

# libpng, with the configuration it ships for builds without its configure script.
p=$work/libpng1.6
cp "$p/scripts/pnglibconf.h.prebuilt" "$p/pnglibconf.h"
library libpng "-I$p -I$prefix/include -DPNG_ARM_NEON_OPT=0" \
    "$p"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
mkdir -p "$prefix/include/libpng16"
cp "$p"/png.h "$p"/pngconf.h "$p"/pnglibconf.h "$prefix/include/libpng16/"

# FreeType, with only what the page's fonts need: the page ships DejaVu Sans's four TrueType
# faces, drawn unhinted or with light hinting (the auto-hinter, Latin script), so the other
# font formats, the TrueType bytecode interpreter, variations, embedded bitmaps, colour layers,
# glyph names and compressed fonts stay out of the page. Only the modules compiled here are
# registered.
f=$work/freetype
for option in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_MAC_FONTS \
    FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG \
    FT_CONFIG_OPTION_POSTSCRIPT_NAMES FT_CONFIG_OPTION_ADOBE_GLYPH_LIST \
    TT_CONFIG_OPTION_EMBEDDED_BITMAPS TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES \
    TT_CONFIG_OPTION_BYTECODE_INTERPRETER TT_CONFIG_OPTION_SUBPIXEL_HINTING \
    TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF AF_CONFIG_OPTION_CJK AF_CONFIG_OPTION_INDIC; do
    sed -i "s/^#define $option\b.*/#undef $option/" "$f/include/freetype/config/ftoption.h"
done
cat >"$f/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
library libfreetype "-I$f/include -I$prefix/include -DFT2_BUILD_LIBRARY" \
    "$f"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftglyph,ftbitmap}.c \
    "$f"/src/{truetype/truetype,sfnt/sfnt,smooth/smooth,autofit/autofit}.c
cp -r "$f/include/." "$prefix/include/freetype2/"

# The GLU tessellator, for the title's extruded letters.
g=$work/libglu
library libtess "-I$g/include -I$g/src/include -I$prefix/include" "$g"/src/libtess/{dict,geom,memalloc,mesh,normal,priorityq,render,sweep,tess,tessmono}.c
mkdir -p "$prefix/include/GL"
cp "$g/include/GL/glu.h" "$prefix/include/GL/"

# GLM, headers only, in a folder of its own so that no other system header is seen with it.
mkdir -p "$prefix/include/glm-root"
cp -r /usr/include/glm "$prefix/include/glm-root/"
echo "$stamp" >"$prefix/built-by"
