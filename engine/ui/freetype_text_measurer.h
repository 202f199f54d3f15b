#pragma once

#include "engine/media/font_cache.h"
#include "engine/media/text_shaping.h"
#include "engine/ui/text_measurer.h"

namespace engine::ui {

// Text metrics from the system's fonts, found by fontconfig and read by FreeType: unhinted
// advances with kerning, and the face's own line spacing, at the font's size in pixels. Lines
// are laid out by the same shaping the GL canvas draws with, so measured and drawn widths agree.
// Faces are opened on first use and kept, one per family, weight and slant.
class FreetypeTextMeasurer final : public TextMeasurer {
  public:
    // Finds its fonts with `finder`; by default with a configuration of its own, which throws
    // FontError when fontconfig cannot load it.
    explicit FreetypeTextMeasurer(FontFinder finder = FontFinder());
    ~FreetypeTextMeasurer() override;

    // Throw FontError when no font at all can be found or opened for `font`.
    float width(std::string_view text, const FontSpec& font) const override;
    float lineHeight(const FontSpec& font) const override;

  private:
    // Caches: measuring does not change the measurer.
    mutable FontCache fonts_;
    mutable ShapedLine scratch_;  // reused, so measuring does not allocate once warm
};

}  // namespace engine::ui
