#pragma once

// The look the game's panels share: the menu's three, the pause menu, the options, the controls
// card and the warning banner
// (the message panel has its own warm colours). Each says how thick its border is and how
// much of the game shows through it.

#include "engine/ui/shapes.h"

struct ApparencePanneau {
    float bord;     // the border's width, in window units
    float opacite;  // 1: nothing shows through
};
// The menu's panels, over a still picture.
inline constexpr ApparencePanneau kPanneauMenu{3, 0.8f};
// Over a game that stands still behind it, yet must read at once.
inline constexpr ApparencePanneau kPanneauPause{3, 0.9f};
// Over the menu or the pause menu: what lies beneath would only blur its words.
inline constexpr ApparencePanneau kPanneauDessus{3, 1.0f};
// A thin strip of text over anything: a thinner border, and nearly opaque.
inline constexpr ApparencePanneau kPanneauBandeau{2, 0.95f};

void habillerPanneau(engine::ui::Shape& panneau, ApparencePanneau apparence);
