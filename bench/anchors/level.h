#pragma once

// A level as the reference programs need it, read from the game's own catalogue, in plain types
// a C++17 program can include (Irrlicht 1.8's headers are not valid C++20; the catalogue's are
// C++20 only).

#include <cstdint>
#include <vector>

namespace anchor {

struct LevelBlock {
    float x, y, z, width, height, depth;  // centre and full sizes, in the tunnel's frame
};

enum class BonusKind { Enlarge, Shrink, Life };

struct LevelBonus {
    float x, y, z;
    BonusKind kind;
};

struct Level {
    float finish = 0;                // where the finish strip lies along the tunnel
    std::uint32_t light = 0;         // the light's colour, alpha-RGB
    std::vector<LevelBlock> blocks;  // at their starting places, as the level opens
    std::vector<LevelBonus> bonuses;
};

// Built-in level `number` (1 to 10).
Level level(int number);

}  // namespace anchor
