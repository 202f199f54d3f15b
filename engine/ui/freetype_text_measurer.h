#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/media/font.h"
#include "engine/ui/text_measurer.h"

namespace engine::ui {

// Text metrics from the system's fonts, found by fontconfig and read by FreeType: unhinted
// advances with kerning, and the face's own line spacing, at the font's size in pixels.
// Faces are opened on first use and kept, one per family, weight and slant.
class FreetypeTextMeasurer final : public TextMeasurer {
  public:
    FreetypeTextMeasurer();  // throws FontError when fontconfig cannot load its configuration
    ~FreetypeTextMeasurer() override;

    // Throw FontError when no font at all can be found or opened for `font`.
    float width(std::string_view text, const FontSpec& font) const override;
    float lineHeight(const FontSpec& font) const override;

  private:
    using FaceKey = std::tuple<std::string, FontWeight, FontSlant>;
    // The face for `font`, sized to it.
    FontFace& sizedFace(const FontSpec& font) const;

    FontFinder finder_;
    mutable std::map<FaceKey, FontFace> faces_;  // a cache: measuring does not change the measurer
};

}  // namespace engine::ui
