#pragma once

#include <cstdint>

// The game's named colours, alpha-RGB, under the names the game knows them by: the levels'
// lights, the scene's materials and the overlays' texts all read them here.
namespace couleurs {
// clang-format off
inline constexpr std::uint32_t claNull           = 0x00000000;
inline constexpr std::uint32_t claWhite          = 0xFFFFFFFF;
inline constexpr std::uint32_t claBlack          = 0xFF000000;
inline constexpr std::uint32_t claSnow           = 0xFFFFFAFA;
inline constexpr std::uint32_t claCornsilk       = 0xFFFFF8DC;
inline constexpr std::uint32_t claKhaki          = 0xFFF0E68C;
inline constexpr std::uint32_t claCoral          = 0xFFFF7F50;
inline constexpr std::uint32_t claTomato         = 0xFFFF6347;
inline constexpr std::uint32_t claRed            = 0xFFFF0000;
inline constexpr std::uint32_t claCrimson        = 0xFFDC143C;
inline constexpr std::uint32_t claMaroon         = 0xFF800000;
inline constexpr std::uint32_t claBrown          = 0xFFA52A2A;
inline constexpr std::uint32_t claSpringgreen    = 0xFF00FF7F;
inline constexpr std::uint32_t claLimegreen      = 0xFF32CD32;
inline constexpr std::uint32_t claDarkolivegreen = 0xFF556B2F;
inline constexpr std::uint32_t claDarkslategray  = 0xFF2F4F4F;
inline constexpr std::uint32_t claDeepskyblue    = 0xFF00BFFF;
inline constexpr std::uint32_t claSteelblue      = 0xFF4682B4;
inline constexpr std::uint32_t claBlue           = 0xFF0000FF;
inline constexpr std::uint32_t claDarkblue       = 0xFF00008B;
inline constexpr std::uint32_t claDarkviolet     = 0xFF9400D3;
// clang-format on
}  // namespace couleurs
