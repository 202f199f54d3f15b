/*
 * Keeps glyph coverage in one texture and remembers where each glyph was put. A caller tries find
 * first and on a miss hands the bitmap to add, which takes room from reserve, uploads the texels
 * and records the place. Room is handed out left to right along a shelf, then on the next shelf
 * down, and comes back only all at once through clear.
 */
#include "engine/gfx/glyph_atlas.h"

#include <algorithm>
#include <functional>

namespace engine {

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    std::size_t h = std::hash<long>()(key.size64);
    for (std::uint32_t part : {key.face, key.glyph, key.shift})
        h = h * 1000003u ^ std::hash<std::uint32_t>()(part);  // a large prime spreads the parts
    return h;
}

GlyphAtlas::GlyphAtlas(int side) : side_(side), texture_(gl::makeTexture()) {
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side_, side_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Read texel by texel (texelFetch): glyphs are drawn on whole pixels, one texel each.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

const AtlasGlyph* GlyphAtlas::find(const GlyphKey& key) const {
    const auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
    if (width > side_ || height > side_) return false;
    // With a side of 1024 and shelfX_ at 1000, a glyph 24 wide ends exactly at the edge and fits;
    // one 25 wide opens a new shelf.
    if (shelfX_ + width > side_) {  // the shelf is full: open the next one below it
        shelfTop_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfTop_ + height > side_) return false;
    x = shelfX_;
    y = shelfTop_;
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const AtlasGlyph* GlyphAtlas::add(const GlyphKey& key, const GlyphBitmap& bitmap) {
    AtlasGlyph glyph{0, 0, 0, 0, bitmap.left, bitmap.top};
    if (!bitmap.empty()) {
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
        if (!reserve(bitmap.width, bitmap.height, glyph.x, glyph.y)) return nullptr;
        glBindTexture(GL_TEXTURE_2D, texture_.id());
        // GL's default alignment of 4 would skip bytes after each row whose width is not a
        // multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.x, glyph.y, bitmap.width, bitmap.height, GL_RED,
                        GL_UNSIGNED_BYTE, bitmap.coverage.data());
    }
    // Adding other glyphs leaves this address valid, since a rehash does not move the map's
    // elements; clear ends it.
    return &glyphs_.insert_or_assign(key, glyph).first->second;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    shelfTop_ = shelfHeight_ = shelfX_ = 0;
}

}  // namespace engine
