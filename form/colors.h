/*
 * Gives colours as 32-bit constants with one byte per channel: alpha highest, then red, green and
 * blue. For example, 0xFF32CD32 is alpha 255, red 50, green 205, blue 50.
 */
#pragma once

#include <cstdint>

// The named colours of the game, alpha-RGB.
namespace couleurs {
inline constexpr std::uint32_t claWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t claBlack = 0xFF000000;
// The one entry with zero alpha: it is fully transparent, whereas claBlack has the same three
// colour bytes but is opaque, so the two are not interchangeable.
inline constexpr std::uint32_t claNull = 0x00000000;
inline constexpr std::uint32_t claSpringgreen = 0xFF00FF7F;
inline constexpr std::uint32_t claLimegreen = 0xFF32CD32;
inline constexpr std::uint32_t claRed = 0xFFFF0000;
inline constexpr std::uint32_t claDeepskyblue = 0xFF00BFFF;
inline constexpr std::uint32_t claSteelblue = 0xFF4682B4;
inline constexpr std::uint32_t claDarkblue = 0xFF00008B;
inline constexpr std::uint32_t claDarkviolet = 0xFF9400D3;
inline constexpr std::uint32_t claSnow = 0xFFFFFAFA;
inline constexpr std::uint32_t claBlue = 0xFF0000FF;
inline constexpr std::uint32_t claKhaki = 0xFFF0E68C;
inline constexpr std::uint32_t claCornsilk = 0xFFFFF8DC;
inline constexpr std::uint32_t claCrimson = 0xFFDC143C;

// The menu's panels, and the warning banner drawn in their look.
inline constexpr std::uint32_t kBordPanneau = 0xFF1C07A3;
inline constexpr std::uint32_t kHautPanneau = 0xFF5D97F7;
inline constexpr std::uint32_t kBasPanneau = 0xFF57CDEC;
}  // namespace couleurs
