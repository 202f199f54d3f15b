#pragma once

#include <cstdint>
#include <string_view>

#include "engine/media/picture.h"

namespace make_assets {

// Shared by the tunnel and the title card so the logo sits on the tunnel's own blue.
inline constexpr std::uint32_t kTunnelBlue = 0xFF1668C2u;
inline constexpr std::uint32_t kTunnelLineBlue = 0xFF369BEDu;

engine::Picture drawBall();
engine::Picture drawChequer();
engine::Picture drawTunnel();

// Throws std::runtime_error when no usable bold sans-serif font is installed.
engine::Picture drawTitleCard(std::string_view word);
// The program's icon, `size` pixels square; the same font needs as the title card.
engine::Picture drawIcon(std::string_view word, int size);

}  // namespace make_assets
