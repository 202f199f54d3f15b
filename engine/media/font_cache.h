#pragma once

#include <ft2build.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include FT_FREETYPE_H

#include "engine/media/font.h"

namespace engine {

// An open face set to one size. `id` tells the faces of one cache apart, and `size64` is the
// size in 64ths of a pixel as FreeType holds it, so the two together name a face at a size for
// anything that caches per glyph.
struct SizedFace {
    FT_Face face = nullptr;
    std::uint32_t id = 0;
    long size64 = 0;
};

// The system's fonts, each found (fontconfig) and opened (FreeType) once, one face per family,
// weight and slant, and sized on request. Faces live as long as the cache. Not for use from
// two threads: a FreeType face holds its current size.
class FontCache {
  public:
    // Looks fonts up in `finder`'s configuration; by default one of its own, which throws
    // FontError when fontconfig cannot load it.
    explicit FontCache(FontFinder finder = FontFinder());
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face for `font` at font.size pixels, valid until the next call sizes it otherwise.
    // Throws FontError, naming the font and what to install, when no font at all can be found
    // or opened for it.
    SizedFace sized(const FontSpec& font);

  private:
    struct Entry {
        FontFace face;
        std::uint32_t id;
        long size64 = 0;  // the size last set, so sizing again to it costs nothing
    };
    using Key = std::tuple<std::string, FontWeight, FontSlant>;

    FontFinder finder_;
    std::map<Key, Entry> faces_;
};

}  // namespace engine
