#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/gl_objects.h"
#include "engine/media/glyph_bitmap.h"

namespace engine {

// A glyph as rasterised: of which face (a FontCache id), at which size (64ths of a pixel),
// which glyph, and its pen's shift off the pixel grid (in steps the canvas chooses).
struct GlyphKey {
    std::uint32_t face = 0;
    long size64 = 0;
    std::uint32_t glyph = 0;
    std::uint32_t shift = 0;
    bool operator==(const GlyphKey&) const = default;
};

// Where a glyph's coverage sits in the atlas (texels), and how it is placed against the pen and
// the baseline (as GlyphBitmap's left and top). Blank glyphs such as spaces have no area.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// One single-channel texture holding the coverage of every glyph drawn so far, kept across
// frames. Glyphs are packed on shelves: text of one size has glyphs of about one height. When
// it is full the owner draws what it has queued, clears it and starts refilling.
class GlyphAtlas {
  public:
    // 1024 texels a side hold several thousand glyphs at the overlays' sizes (12 to 28 pixels),
    // far more than the game's texts use, for a megabyte of texture.
    static constexpr int kDefaultSide = 1024;

    explicit GlyphAtlas(int side = kDefaultSide);  // needs a current GL context

    GLuint texture() const { return texture_.id(); }
    const AtlasGlyph* find(const GlyphKey& key) const;
    // Stores `bitmap` under `key`, binding the atlas to the active texture unit to upload it.
    // Null when there is no room left (or the glyph is larger than the atlas).
    const AtlasGlyph* add(const GlyphKey& key, const GlyphBitmap& bitmap);
    // Forgets every glyph; anything drawn from the atlas must have been drawn already.
    void clear();

  private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    bool reserve(int width, int height, int& x, int& y);

    int side_;
    gl::Texture texture_;
    int shelfTop_ = 0;     // the current shelf's top row
    int shelfHeight_ = 0;  // its tallest glyph so far
    int shelfX_ = 0;       // the next free column on it
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace engine
