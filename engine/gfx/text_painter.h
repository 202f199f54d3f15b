#pragma once

#include <optional>
#include <utility>

#include "engine/gfx/glyph_atlas.h"
#include "engine/gfx/quad_batch.h"
#include "engine/gfx/quad_mode.h"
#include "engine/media/font_cache.h"
#include "engine/media/text_shaping.h"
#include "engine/ui/text_run.h"

namespace engine {

// Turns text runs into glyph quads: each line laid out by the shared line shaping (so it lands
// where the measurer said it would), each glyph rasterised once into the atlas and then reused.
class TextPainter {
  public:
    // Pens are placed to a quarter of a pixel: the glyphs keep the spacing they were measured
    // with to within an eighth of a pixel, for at most four bitmaps of each glyph.
    static constexpr int kShiftSteps = 4;

    TextPainter() = default;  // needs a current GL context
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The coverage texture the glyph quads read; it must be bound to unit 0 when they are drawn.
    GLuint atlasTexture() const { return atlas_.texture(); }

    // Looks the fonts up in `finder`'s configuration rather than loading one of its own with the
    // first text drawn. Takes effect before that first text only.
    void shareFonts(FontFinder finder) { finder_ = std::move(finder); }

    // Adds `run`'s glyphs to `batch`: aligned in the band by the style, the baseline the font's
    // ascent below the band's top (on a whole pixel, where the vertically fitted glyphs are
    // sharp). May draw what `batch` holds when the atlas has to be refilled, and upload to the
    // atlas on the active texture unit. Throws FontError when no font can be found.
    void add(const ui::TextRun& run, QuadBatch& batch);

  private:
    FontCache& fonts();
    float lineStart(const ui::TextRun& run) const;
    const AtlasGlyph* glyph(const GlyphKey& key, QuadBatch& batch);

    // Loaded with the first text drawn, so a renderer that never draws text never reads the
    // font configuration.
    std::optional<FontFinder> finder_;
    std::optional<FontCache> fonts_;
    GlyphAtlas atlas_;
    ShapedLine line_;  // reused, so a steady frame allocates nothing for it
};

}  // namespace engine
