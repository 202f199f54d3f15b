#pragma once

// The built-in levels as data: one row per level value set and per record, in the order the
// level lists them. Private to this module; the game sees only TNiveauJeu.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "levels/couleurs.h"
#include "levels/niveau.h"

namespace catalogue {

// The levels name their lights' colours from the game's table.
using namespace couleurs;

// Columns in the order a level's obstacle table is read. A block that does not move leaves the
// last two at 0, which is also a new obstacle's value.
struct LigneObstacle {
    float X, Y, Z, Largeur, Hauteur, Profondeur;
    TAnimationObstacle Animation = aoAucune;
    float DureeAnimation = 0.0f;
    float FinAnimation = 0.0f;
};

struct LigneBonus {
    float X, Y, Z;
    TBonus TypeBonus;
};

// The eight values every level sets, and its two record tables.
struct DefinitionNiveau {
    std::string_view Nom;
    float FinNiveau;
    float VitesseDefilement;
    float VitesseBalle;
    TPoint3D PositionBalleDepart;
    TPoint3D DirectionBalleDepart;
    std::uint32_t CouleurLumiere;
    TLightType TypeLumiere;
    std::span<const LigneObstacle> obstacles;
    std::span<const LigneBonus> bonus;
};

// Levels 1 to 5 and 6 to 10, each array in level order.
extern const std::array<DefinitionNiveau, 5> niveaux1a5;
extern const std::array<DefinitionNiveau, 5> niveaux6a10;

}  // namespace catalogue
