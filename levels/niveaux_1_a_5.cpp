// Levels 1 to 5: from the warm-up to the first moving walls.

#include "levels/definitions.h"

namespace catalogue {
namespace {

// Obstacle columns: X, Y, Z, Largeur, Hauteur, Profondeur, Animation, DureeAnimation,
// FinAnimation. Bonus columns: X, Y, Z, TypeBonus. Rows are in staging order, not z order.

// Level 1.
constexpr LigneObstacle obstaclesNiveau1[] = {
    {0, -0.5f, 7, 4, 1, 0.4f, aoAucune},
    {-1.5f, 0, 14, 1, 2, 0.4f, aoAucune},
    {1.5f, 0, 14, 1, 2, 0.4f, aoAucune},
    {0, 0.5f, 18, 4, 1, 0.4f, aoAucune},
    {0, -0.5f, 23, 4, 1, 0.4f, aoAucune},
    {-1.4f, 0, 28, 1, 2, 0.4f, aoHorizontal, 2, 1.4f},
    {0, 0.5f, 35, 4, 1, 0.4f, aoAucune},
    {-4, 0, 40, 2, 2, 0.4f, aoHorizontal, 0.75f, -1},
    {4, 0, 40, 2, 2, 0.4f, aoHorizontal, 0.75f, 1},
    {-1.4f, 0, 44, 1, 2, 0.4f, aoHorizontal, 1, 1.4f},
};
constexpr LigneBonus bonusNiveau1[] = {
    {-1, 0.5f, 32, bVie},
    {0, 0.5f, 25, bAgrandir},
};

// Level 2: seven walls that all slide between the top and the bottom half.
constexpr LigneObstacle obstaclesNiveau2[] = {
    {0, 0.5f, 8, 4, 1, 0.2f, aoVertical, 3, -0.5f},
    {0, -0.5f, 14, 4, 1, 0.2f, aoVertical, 3, 0.5f},
    {0, 0.5f, 20, 4, 1, 0.2f, aoVertical, 3, -0.5f},
    {0, -0.5f, 26, 4, 1, 0.2f, aoVertical, 3, 0.5f},
    {0, 0.5f, 32, 4, 1, 0.2f, aoVertical, 3, -0.5f},
    {0, -0.5f, 38, 4, 1, 0.2f, aoVertical, 3, 0.5f},
    {0, 0.5f, 44, 4, 1, 0.2f, aoVertical, 3, -0.5f},
};
constexpr LigneBonus bonusNiveau2[] = {
    {0, 0.5f, 6, bAgrandir},
    {0, 0, 23, bReduire},
};

// Level 3.
constexpr LigneObstacle obstaclesNiveau3[] = {
    {0, -0.75f, 6, 4, 0.5f, 0.4f, aoVertical, 0.9f, 0.75f},
    {-1.5f, 0.5f, 11, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {1.5f, 0.5f, 12, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {-1.5f, -0.5f, 13, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {1.5f, -0.5f, 14, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {-1.4f, 0, 18, 1, 2, 0.4f, aoHorizontal, 1, 1.4f},
    {0, 0.75f, 21, 4, 0.5f, 0.4f, aoVertical, 1.5f, -0.75f},
    {1.5f, 0, 25, 1, 2, 0.4f, aoAucune},
    {1, 0, 25.4f, 2, 2, 0.4f, aoAucune},
    {-1.5f, 0, 29, 1, 2, 0.4f, aoAucune},
    {-1, 0, 29.4f, 2, 2, 0.4f, aoAucune},
    {0, -0.75f, 35, 4, 0.5f, 0.4f, aoAucune},
    {0, 0.75f, 35, 4, 0.5f, 0.4f, aoAucune},
    {-4, 0, 40, 2, 2, 0.4f, aoHorizontal, 0.75f, -1},
    {4, 0, 40, 2, 2, 0.4f, aoHorizontal, 0.75f, 1},
    {0, 0, 43, 1, 2, 0.4f, aoAucune},
    {0, 0, 46, 4, 0.5f, 0.4f, aoAucune},
};
constexpr LigneBonus bonusNiveau3[] = {
    {1, 0.5f, 34, bVie},
    {-0.2f, 0, 7, bVie},
    {-1, 0.5f, 23, bAgrandir},
    {0.2f, 0, 5, bReduire},
};

// Level 4: rows 14 and 15 are 10 deep, lining the floor and the ceiling from z 34 to 44
// while rows 16 to 18 sweep across the gap between them.
constexpr LigneObstacle obstaclesNiveau4[] = {
    {0, 0, 7, 4, 0.5f, 0.4f, aoAucune},
    {0, -0.75f, 13, 4, 0.5f, 0.4f, aoAucune},
    {0, 0.75f, 13, 4, 0.5f, 0.4f, aoAucune},
    {-1.5f, 0, 16, 1, 2, 0.4f, aoAucune},
    {1.5f, 0, 16, 1, 2, 0.4f, aoAucune},
    {0, 0, 19, 1, 2, 0.4f, aoAucune},
    {0, -0.75f, 22, 4, 0.5f, 0.4f, aoAucune},
    {0, 0.75f, 22, 4, 0.5f, 0.4f, aoAucune},
    {-1.4f, 0, 25, 1, 2, 0.4f, aoHorizontal, 1.5f, 1.4f},
    {0, -2, 30, 4, 2, 0.4f, aoVertical, 0.75f, -1},
    {0, 2, 30, 4, 2, 0.4f, aoVertical, 0.75f, 1},
    {-4, 0, 32, 2, 2, 0.4f, aoHorizontal, 1.5f, -1},
    {4, 0, 32, 2, 2, 0.4f, aoHorizontal, 1.5f, 1},
    {0, 0.75f, 39, 4, 0.5f, 10, aoAucune},
    {0, -0.75f, 39, 4, 0.5f, 10, aoAucune},
    {-2, 0, 37, 1, 1, 0.1f, aoHorizontal, 3, 2},
    {2, 0, 39, 1, 1, 0.1f, aoHorizontal, 1, -2},
    {2, 0, 41, 1, 1, 0.1f, aoHorizontal, 3, -2},
};
constexpr LigneBonus bonusNiveau4[] = {
    {-1, 0, 22, bReduire},
    {0, 0, 22, bVie},
    {1, 0, 22, bAgrandir},
};

// Level 5: rows 10 and 11 start beyond the ceiling and the left wall and each closes the whole
// tunnel at the end of its sweep.
constexpr LigneObstacle obstaclesNiveau5[] = {
    {0, 0, 7, 2, 2, 0.4f, aoAucune},
    {-1.5f, 0, 12, 1, 2, 0.4f, aoAucune},
    {1.5f, 0, 12, 1, 2, 0.4f, aoAucune},
    {1, 0.5f, 17, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {-1, -0.5f, 17, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {0, -0.5f, 21, 4, 1, 0.4f, aoAucune},
    {0, 0, 25, 4, 1, 0.4f, aoAucune},
    {-1, 0.5f, 30, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {1, -0.5f, 30, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {0, -2, 36, 4, 2, 0.4f, aoVertical, 2, 0},
    {-4, 0, 36, 4, 2, 0.4f, aoHorizontal, 2, 0},
    {0, 0.5f, 40, 4, 1, 0.4f, aoAucune},
    {0, -0.5f, 44, 4, 1, 0.4f, aoAucune},
};
constexpr LigneBonus bonusNiveau5[] = {
    {-0.5f, 0, 10, bReduire},
    {1, 0, 28, bAgrandir},
    {0, 0.5f, 35, bVie},
};

}  // namespace

// Columns: Nom, FinNiveau, VitesseDefilement, VitesseBalle, PositionBalleDepart,
// DirectionBalleDepart, CouleurLumiere, TypeLumiere, obstacles, bonuses.
// clang-format off
extern constexpr std::array<DefinitionNiveau, 5> niveaux1a5 = {{
    {"1 - Echauffement...",   47, 0.02f, 0.05f, {0, 0, 1}, {0, 0, 1}, claWhite,          TLightType::Directional, obstaclesNiveau1, bonusNiveau1},
    {"2 - Accélération",      47, 0.04f, 0.06f, {0, 0, 1}, {0, 0, 1}, claCoral,          TLightType::Directional, obstaclesNiveau2, bonusNiveau2},
    {"3 - On continue...",    47, 0.02f, 0.06f, {0, 0, 1}, {0, 0, 1}, claTomato,         TLightType::Directional, obstaclesNiveau3, bonusNiveau3},
    {"4 - Ça se complique !", 47, 0.02f, 0.08f, {0, 0, 1}, {0, 0, 1}, claCrimson,        TLightType::Directional, obstaclesNiveau4, bonusNiveau4},
    {"5 - Ça va toujours ?",  47, 0.02f, 0.06f, {0, 0, 1}, {0, 0, 1}, claDarkolivegreen, TLightType::Directional, obstaclesNiveau5, bonusNiveau5},
}};
// clang-format on

}  // namespace catalogue
