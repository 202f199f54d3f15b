#pragma once

// The built-in levels as data: one row per level value set and per record, in the order the
// level lists them. Private to this module; the game sees only TNiveauJeu.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "levels/niveau.h"

namespace catalogue {

// The level colours, alpha-RGB, under the names the game knows them by.
inline constexpr std::uint32_t claWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t claBlack = 0xFF000000;
inline constexpr std::uint32_t claCoral = 0xFFFF7F50;
inline constexpr std::uint32_t claTomato = 0xFFFF6347;
inline constexpr std::uint32_t claCrimson = 0xFFDC143C;
inline constexpr std::uint32_t claDarkolivegreen = 0xFF556B2F;
inline constexpr std::uint32_t claMaroon = 0xFF800000;
inline constexpr std::uint32_t claBrown = 0xFFA52A2A;
inline constexpr std::uint32_t claDarkslategray = 0xFF2F4F4F;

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
