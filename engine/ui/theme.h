#pragma once

// The look of the 2D layer in one place: the style's default font and text colour, which
// labels fall back on, and the palette of buttons and the list box.

#include <cstdint>

#include "engine/media/font.h"
#include "engine/ui/brush.h"

namespace engine::ui::theme {

// The system's sans-serif user-interface font (an empty family), regular, 12 pixels.
inline FontSpec defaultFont() {
    return {};
}
inline constexpr std::uint32_t kDefaultTextColor = kBlack;

// Buttons: a light face that darkens as the pointer comes over it and is pressed, greyed when
// disabled, with a blue ring while it has the keyboard focus.
struct ButtonColors {
    std::uint32_t face;
    std::uint32_t border;
    std::uint32_t text;
};
inline constexpr ButtonColors kButtonNormal{0xFFF3F5F8, 0xFF8B97A6, 0xFF1D232B};
inline constexpr ButtonColors kButtonHovered{0xFFE3ECF7, 0xFF5F84B3, 0xFF1D232B};
inline constexpr ButtonColors kButtonPressed{0xFFC8D9EE, 0xFF3F6EA8, 0xFF111820};
inline constexpr ButtonColors kButtonDisabled{0xFFE6E7E9, 0xFFBFC3C8, 0xFF9AA0A7};
// Rounded just enough to read as a button next to the square panels.
inline constexpr float kButtonCornerRadius = 4;

inline constexpr std::uint32_t kFocusRing = 0xFF2F7BD8;
inline constexpr float kFocusRingThickness = 2;
// Drawn inside the border, so the ring shows whatever the control's surroundings.
inline constexpr float kFocusRingInset = 2;

// Check boxes tick with the focus ring's blue; sliders fill their track with it.
inline constexpr std::uint32_t kCheckTick = 0xFF2F7BD8;
inline constexpr std::uint32_t kSliderTrack = 0xFFE8ECF1;
inline constexpr std::uint32_t kSliderFill = 0xFF2F7BD8;

// List box: white rows, a pale blue band under the selected item.
inline constexpr std::uint32_t kListBackground = 0xFFFFFFFF;
inline constexpr std::uint32_t kListBorder = 0xFF8B97A6;
inline constexpr std::uint32_t kListSelection = 0xFFCFE1F7;
inline constexpr std::uint32_t kListText = 0xFF1D232B;
inline constexpr std::uint32_t kListScrollTrack = 0xFFE8ECF1;
inline constexpr std::uint32_t kListScrollThumb = 0xFF8B97A6;
// The 12-pixel default font's line with a few pixels above and below, so rows do not touch.
inline constexpr float kListItemHeight = 20;
inline constexpr float kListTextIndent = 4;  // keeps text off the border

}  // namespace engine::ui::theme
