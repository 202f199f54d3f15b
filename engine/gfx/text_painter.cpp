/*
 * Lays out one line of text at a time and queues a textured quad for each glyph that has ink.
 * add() shapes the run into line_, and lineStart() and glyph() read the advance and the face from
 * there, so both rely on that shaping having just been done. Bitmaps come from the atlas, which is
 * filled on a miss and emptied when it has no room left.
 */
#include "engine/gfx/text_painter.h"

#include <cmath>

#include "engine/media/utf8.h"

namespace engine {

FontCache& TextPainter::fonts() {
    if (!fonts_) fonts_.emplace(finder_ ? *finder_ : FontFinder());
    return *fonts_;
}

float TextPainter::lineStart(const ui::TextRun& run) const {
    switch (run.style.align) {
        case ui::TextAlign::Centre:
            return run.band.x + (run.band.width - line_.advance) / 2;
        case ui::TextAlign::Right:
            return run.band.right() - line_.advance;
        case ui::TextAlign::Left:
            break;
    }
    return run.band.x;
}

const AtlasGlyph* TextPainter::glyph(const GlyphKey& key, QuadBatch& batch) {
    if (const AtlasGlyph* known = atlas_.find(key)) return known;
    const GlyphBitmap bitmap =
        rasteriseGlyph(line_.face.face, key.glyph, static_cast<float>(key.shift) / kShiftSteps);
    if (const AtlasGlyph* added = atlas_.add(key, bitmap)) return added;
    // Full: draw what still reads the old glyphs, then start the atlas over.
    batch.flush();
    atlas_.clear();
    // May still be null, in which case add() leaves this glyph out; the others keep their places.
    return atlas_.add(key, bitmap);
}

void TextPainter::add(const ui::TextRun& run, QuadBatch& batch) {
    shapeLine(fonts(), decodeUtf8(run.text), run.style.font, line_);
    const float start = lineStart(run);
    const float baseline = std::round(run.band.y + line_.metrics.ascent);
    CanvasVertex style;
    style.color0 = run.style.color;
    for (const PlacedGlyph& placed : line_.glyphs) {
        const float pen = start + placed.x;
        float whole = std::floor(pen);
        auto shift = static_cast<std::uint32_t>(std::lround((pen - whole) * kShiftSteps));
        // Rounding can reach a full step: a pen at 10.9 gives 3.6, rounded to 4, which becomes
        // shift 0 at pixel 11.
        if (shift == kShiftSteps) {
            whole += 1;
            shift = 0;
        }
        const AtlasGlyph* g = glyph({line_.face.id, line_.face.size64, placed.index, shift}, batch);
        if (!g || g->width == 0) continue;
        const RectF area{whole + static_cast<float>(g->left), baseline - static_cast<float>(g->top),
                         static_cast<float>(g->width), static_cast<float>(g->height)};
        batch.add(quadMode(QuadKind::Glyph), style, area,
                  Vec2(static_cast<float>(g->x), static_cast<float>(g->y)));
    }
}

}  // namespace engine
