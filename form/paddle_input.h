#pragma once

// The paddle without a mouse: the directions the keys hold and where the pad's stick leans,
// and the step they ask of the paddle each tick. Which key is which direction is said here
// once; what a key does on each screen is the form's.

#include <array>
#include <cstddef>
#include <optional>

#include "engine/math/math.h"
#include "engine/ui/keys.h"

class CommandesRaquette {
  public:
    enum Direction : std::size_t { Gauche, Droite, Haut, Bas, kNombreDirections };

    // The arrows, and W A S D by their place (Z Q S D on AZERTY).
    static std::optional<Direction> directionDe(engine::ui::Key touche);

    // False when the key already stood so (a repeat).
    bool appuyer(Direction direction, bool appuye);
    // One axis of the stick, -1 to 1, right and down positive.
    void bougerManette(bool horizontal, float valeur);
    // A key held, or the stick off centre.
    bool actives() const;
    void relacher();

    // With it, a direction held speeds up; without, the keys keep one pace.
    void accelerer(bool acceleration) { acceleration_ = acceleration; }
    bool acceleration() const { return acceleration_; }

    // Where the paddle's centre goes in this tick from `position`, kept where the whole paddle
    // (of `taille`) stays inside the tunnel. Called once a tick while any is active.
    engine::Vec3 pas(engine::Vec3 position, engine::Vec3 taille);

  private:
    engine::Vec2 vitesseDemandee() const;
    // The keys' step on one axis, after `tenus` ticks held one way.
    float pasClavier(int tenus) const;

    std::array<bool, kNombreDirections> directions_{};
    engine::Vec2 manette_{0.0f};  // the stick past its dead zone
    bool acceleration_ = true;
    // Ticks each axis's keys have been held the same way: positive right or down.
    std::array<int, 2> tenus_{};
};
