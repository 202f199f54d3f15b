#include "engine/media/font_cache.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// FontSpec sizes are pixels; at 72 dots per inch FreeType's points are pixels.
constexpr unsigned kPixelsAsPoints = 72;

}  // namespace

FontCache::FontCache(FontFinder finder) : finder_(std::move(finder)) {}
FontCache::~FontCache() = default;

SizedFace FontCache::sized(const FontSpec& font) {
    Key key{font.family, font.weight, font.slant};
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        const auto id = static_cast<std::uint32_t>(faces_.size());
        it = faces_.emplace(std::move(key), Entry{FontFace(finder_.locate(font)), id}).first;
    }
    Entry& entry = it->second;
    const long size64 = std::lround(font.size * 64.0f);  // as setCharSize rounds it
    if (entry.size64 != size64) {
        entry.face.setCharSize(font.size, kPixelsAsPoints);
        entry.size64 = size64;
    }
    return {entry.face.handle(), entry.id, size64};
}

}  // namespace engine
