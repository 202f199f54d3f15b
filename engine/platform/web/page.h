#pragma once

// The page around the game's canvas.

#include <string>

namespace engine::web {

// Shows `message` over the page, in place of anything shown before.
void showOnPage(const std::string& message);

}  // namespace engine::web
