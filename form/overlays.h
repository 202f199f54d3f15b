#pragma once

// The overlay tree of the game's window, built from one table.

#include <cstddef>
#include <string>

#include "engine/ui/action.h"
#include "engine/ui/control.h"

namespace surcouches {

// Builds every overlay control under `affichage3D` (the viewport's overlay root) with its
// stored kind, alignment, margins, size, position, tab order, tag, fill, font, text and
// visibility at load, and the four menu actions (with their texts) bound to their buttons.
// Handlers are left to the form.
void construire(engine::ui::Control& affichage3D, engine::ui::ActionList& actions);

// The lives bar's circles by number, from 0: "Circle1" to "Circle5", one per life a player
// can hold (their places on screen are another order).
std::string nomCercleVie(std::size_t numero);

// The one line shown in the menu panel's bottom-right corner.
inline constexpr const char* kLigneMenu = "Tubrix, un tunnel et une balle";

}  // namespace surcouches
