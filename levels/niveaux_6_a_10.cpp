// Levels 6 to 10: sweeping bars, speed, darkness and the final run.

#include "levels/definitions.h"

namespace catalogue {
namespace {

// Obstacle columns: X, Y, Z, Largeur, Hauteur, Profondeur, Animation, DureeAnimation,
// FinAnimation. Bonus columns: X, Y, Z, TypeBonus. Rows are in staging order, not z order.

// Level 6: rows 1 to 6 are two trios of bars that close the tunnel when they meet at x = 0;
// rows 13 to 19 sweep from beyond one wall to as far beyond the other.
constexpr LigneObstacle obstaclesNiveau6[] = {
    {-4, 0, 8, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, -0.7f, 8, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, 0.7f, 8, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, 0, 12, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {-4, -0.7f, 12, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {-4, 0.7f, 12, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {0, -3, 18, 4, 2, 0.4f, aoVertical, 0.7f, 0},
    {0, 3, 21, 4, 2, 0.4f, aoVertical, 0.7f, 0},
    {-1, 0, 25, 2, 2, 0.4f, aoHorizontal, 1, 1},
    {-1.5f, 0, 30, 1, 2, 0.2f, aoAucune},
    {-1, 0, 31, 2, 2, 0.2f, aoAucune},
    {-0.5f, 0, 32, 3, 2, 0.2f, aoAucune},
    {-4, -0.7f, 38, 4, 0.7f, 0.4f, aoHorizontal, 1, 4},
    {-5, 0, 39, 4, 0.7f, 0.4f, aoHorizontal, 1.1f, 5},
    {-6, 0.7f, 40, 4, 0.7f, 0.4f, aoHorizontal, 1.2f, 6},
    {-4, -0.7f, 41, 4, 0.7f, 0.4f, aoHorizontal, 1, 4},
    {-5, 0, 42, 4, 0.7f, 0.4f, aoHorizontal, 1.1f, 5},
    {-6, 0.7f, 43, 4, 0.7f, 0.4f, aoHorizontal, 1.2f, 6},
    {-5, 0, 44, 4, 0.7f, 0.4f, aoHorizontal, 2, 5},
};
// The life comes last in the table although its z lies between the other two. It floats at 19.5,
// between the wall that drops in at z 18 and the one that rises at z 21; each of these is 2 high
// and ends centred on y 0, so it fills the tunnel from -1 to 1. The enlarging bonus at x 1
// precedes three fixed walls whose right edges step from -1 to 0 to 1, which leaves only x 1 to 2
// open at z 32.
constexpr LigneBonus bonusNiveau6[] = {
    {1, 0, 7, bReduire},
    {1, 0, 28, bAgrandir},
    {-1, 0.5f, 19.5f, bVie},
};

// Level 7.
constexpr LigneObstacle obstaclesNiveau7[] = {
    {-4, 0, 8, 4, 0.7f, 0.4f, aoHorizontal, 1, 0}, {1.5f, 0, 11, 1, 2, 0.2f, aoAucune},
    {-1.5f, 0, 14, 1, 2, 0.2f, aoAucune},          {0, -0.5f, 20, 4, 1, 0.2f, aoAucune},
    {0, 0.5f, 26, 4, 1, 0.2f, aoAucune},           {0, 0, 32, 1, 2, 0.2f, aoAucune},
    {0, -0.5f, 38, 4, 1, 0.2f, aoAucune},
};
// Two of these share their depth with a fixed block, so their x and y matter. At z 32 the pillar
// is 1 wide around x 0 and covers -0.5 to 0.5, which leaves the bonus at x 1 in the right-hand
// gap. At z 26 the wall is 1 high around y 0.5 and covers 0 to 1; as y points down, the life at y
// -0.5 sits in the open upper half. Moving either block means checking its bonus too.
constexpr LigneBonus bonusNiveau7[] = {
    {1, 0, 7, bReduire},
    {1, 0, 32, bAgrandir},
    {0, -0.5f, 26, bVie},
};

// Level 8.
constexpr LigneObstacle obstaclesNiveau8[] = {
    {-1, 0, 5, 3, 2, 0.4f, aoHorizontal, 0.9f, -3},
    {1, 0, 8, 2, 2, 0.4f, aoHorizontal, 0.4f, 2},
    {0, -0.5f, 12, 4, 1, 0.4f, aoAucune},
    {0, 0.5f, 17, 4, 1, 0.4f, aoAucune},
    {0, 1.5f, 21, 4, 1, 0.4f, aoVertical, 0.7f, 0.5f},
    {0, -1.5f, 21, 4, 1, 0.4f, aoVertical, 0.7f, -0.5f},
    {-4, 0.5f, 25, 4, 1, 0.4f, aoHorizontal, 1, 4},
    {4, -0.5f, 25, 4, 1, 0.4f, aoHorizontal, 1, -4},
    {-4, 0.5f, 28, 4, 1, 0.4f, aoHorizontal, 1.5f, 4},
    {4, -0.5f, 28, 4, 1, 0.4f, aoHorizontal, 1.5f, -4},
    {-1, 0.5f, 33, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {1, -0.5f, 33, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {0, 0.5f, 37, 4, 1, 0.2f, aoAucune},
    {0, -0.5f, 40, 4, 1, 0.2f, aoAucune},
    {0, 0.5f, 43, 4, 1, 0.2f, aoAucune},
};
// Each bonus stands in a gap between obstacles: z 7 between the sliding walls at 5 and 8, z 16
// just before the fixed wall at 17, z 23 between the closing jaws at 21 and the crossing bars at
// 25, and z 31 before the pair at 33. The jaws start at y 1.5 and -1.5, outside the tunnel, and
// end at 0.5 and -0.5, where two heights of 1 fill it completely. Two rows are lives, and neither
// raises a player above kViesMax.
constexpr LigneBonus bonusNiveau8[] = {
    {1, 0, 7, bReduire},
    {-1, 0, 16, bVie},
    {0, 0, 23, bAgrandir},
    {0, 0, 31, bVie},
};

// Level 9: the fractional depths of rows 2 to 6 are stored as their nearest singles.
constexpr LigneObstacle obstaclesNiveau9[] = {
    {-4, -0.7f, 5, 4, 0.7f, 0.4f, aoHorizontal, 1, 4},
    {-5, 0, 6.3f, 4, 0.7f, 0.4f, aoHorizontal, 1.1f, 5},
    {-6, 0.7f, 7.6f, 4, 0.7f, 0.4f, aoHorizontal, 1.2f, 6},
    {-4, -0.7f, 8.9f, 4, 0.7f, 0.4f, aoHorizontal, 1, 4},
    {-5, 0, 10.3f, 4, 0.7f, 0.4f, aoHorizontal, 1.1f, 5},
    {-6, 0.7f, 11.8f, 4, 0.7f, 0.4f, aoHorizontal, 1.2f, 6},
    {-5, 0, 13, 4, 0.7f, 0.4f, aoHorizontal, 2, 5},
    {0, 1.5f, 20, 4, 1, 0.4f, aoVertical, 0.7f, 0.5f},
    {0, -1.5f, 20, 4, 1, 0.4f, aoVertical, 0.7f, -0.5f},
    {-1, 0.5f, 25, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {1, -0.5f, 25, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {1.5f, 0, 29, 1.5f, 2, 0.4f, aoAucune},
    {-1.5f, 0, 29, 1.5f, 2, 0.4f, aoAucune},
    {0, 0, 33, 4, 0.75f, 0.4f, aoAucune},
    {-2, 0, 36, 1, 2, 0.4f, aoHorizontal, 1, 2},
    {0, -0.7f, 39, 4, 0.5f, 0.2f, aoVertical, 1, 0},
    {0, 0.7f, 39, 4, 0.5f, 0.2f, aoVertical, 1, 0},
    {-0.5f, 0, 43, 1, 2, 0.4f, aoHorizontal, 0.5f, 2},
};
// Only two rows here, and neither shrinks the paddle. The life at z 4 comes before the first
// sweeping bar at z 5, and the enlarging bonus at z 16 lies in the free stretch between the last
// bar at 13 and the jaws at 20. The array length is deduced from the rows, so adding one needs no
// count changed; remplir sizes its vector from the definition.
constexpr LigneBonus bonusNiveau9[] = {
    {-0.2f, 0, 4, bVie},
    {1, 0, 16, bAgrandir},
};

// Level 10: rows 2 and 3 are the same block twice; both are kept and both are staged.
constexpr LigneObstacle obstaclesNiveau10[] = {
    {0, -0.7f, 6, 4, 0.5f, 0.2f, aoVertical, 0.4f, 0},
    {0, 0.7f, 6, 4, 0.5f, 0.2f, aoVertical, 0.4f, 0},
    {0, 0.7f, 6, 4, 0.5f, 0.2f, aoVertical, 0.4f, 0},
    {1.5f, 0, 10, 1, 2, 0.2f, aoAucune},
    {0, 0.7f, 10, 4, 0.6f, 0.2f, aoAucune},
    {-1.5f, 0, 10, 1, 2, 0.2f, aoAucune},
    {0, -0.7f, 10, 4, 0.6f, 0.2f, aoAucune},
    {-1.5f, 0, 14, 1, 2, 0.2f, aoHorizontal, 0.8f, 1.5f},
    {-1, 0.5f, 18, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {1, -0.5f, 18, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {0, 0.5f, 23, 4, 1, 0.2f, aoVertical, 1, -0.5f},
    {0, -0.5f, 26, 4, 1, 0.2f, aoVertical, 1, 0.5f},
    {-1.5f, 0.5f, 30, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {1.5f, 0.5f, 31, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {-1.5f, -0.5f, 32, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {1.5f, -0.5f, 33, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {-4, 0, 36, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, -0.7f, 36, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, 0.7f, 36, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, 0, 40, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {-4, -0.7f, 40, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {-4, 0.7f, 40, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {0, -0.75f, 43, 4, 0.5f, 0.4f, aoVertical, 0.6f, 0.75f},
    {0, 0.75f, 45, 4, 0.5f, 0.4f, aoVertical, 0.6f, -0.75f},
};
// Depths run 19, 12, 27, so this table is not sorted by z. remplir keeps the row order and
// TNiveauJeu compares its vectors element by element, so sorting the rows would make a level that
// no longer equals the present one. The enlarging bonus at z 12 lies behind the frame at z 10: its
// side blocks leave x -1 to 1 open and its bars, 0.6 high around y 0.7 and -0.7, leave y -0.4 to
// 0.4. That window is 2 wide and 0.8 high.
constexpr LigneBonus bonusNiveau10[] = {
    {-0.2f, 0, 19, bVie},
    {0, 0, 12, bAgrandir},
    {-1, 0, 27, bReduire},
};

}  // namespace

// Columns: Nom, FinNiveau, VitesseDefilement, VitesseBalle, PositionBalleDepart,
// DirectionBalleDepart, CouleurLumiere, TypeLumiere, obstacles, bonuses.
// clang-format off
extern constexpr std::array<DefinitionNiveau, 5> niveaux6a10 = {{
    {"6 - La découpe",        47, 0.02f, 0.06f, {0, 0, 1}, {0, 0, 1}, claMaroon,        TLightType::Directional, obstaclesNiveau6,  bonusNiveau6},
    {"7 - C'est du brutal !", 47, 0.05f, 0.09f, {0, 0, 1}, {0, 0, 1}, claBrown,         TLightType::Directional, obstaclesNiveau7,  bonusNiveau7},
    {"8 - Courage",           47, 0.02f, 0.05f, {0, 0, 1}, {0, 0, 1}, claDarkslategray, TLightType::Directional, obstaclesNiveau8,  bonusNiveau8},
    {"9 - Nocturne",          47, 0.03f, 0.06f, {0, 0, 1}, {0, 0, 1}, claBlack,         TLightType::Directional, obstaclesNiveau9,  bonusNiveau9},
    {"10 - Final",            47, 0.02f, 0.05f, {0, 0, 1}, {0, 0, 1}, claTomato,        TLightType::Directional, obstaclesNiveau10, bonusNiveau10},
}};
// clang-format on

}  // namespace catalogue
