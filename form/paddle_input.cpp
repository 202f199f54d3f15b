#include "form/paddle_input.h"

#include <algorithm>
#include <cmath>

#include "levels/tunnel.h"

using engine::ui::Key;

namespace {

// A paddle step per tick: across the tunnel in about a second. The stick at full deflection
// moves it as fast, in proportion beyond its dead zone.
constexpr float kPasClavier = 0.04f;
constexpr float kZoneMorte = 0.15f;

float horsZoneMorte(float v) {
    const float reste = std::abs(v) - kZoneMorte;
    return reste <= 0 ? 0.0f : std::copysign(std::min(1.0f, reste / (1 - kZoneMorte)), v);
}

}  // namespace

std::optional<CommandesRaquette::Direction> CommandesRaquette::directionDe(Key touche) {
    switch (touche) {
        case Key::Left:
        case Key::A:
            return Gauche;
        case Key::Right:
        case Key::D:
            return Droite;
        case Key::Up:
        case Key::W:
            return Haut;
        case Key::Down:
        case Key::S:
            return Bas;
        default:
            return std::nullopt;
    }
}

bool CommandesRaquette::appuyer(Direction direction, bool appuye) {
    if (directions_[direction] == appuye) return false;
    directions_[direction] = appuye;
    return true;
}

void CommandesRaquette::bougerManette(bool horizontal, float valeur) {
    (horizontal ? manette_.x : manette_.y) = horsZoneMorte(valeur);
}

bool CommandesRaquette::actives() const {
    return std::any_of(directions_.begin(), directions_.end(), [](bool d) { return d; }) ||
           manette_.x != 0 || manette_.y != 0;
}

void CommandesRaquette::relacher() {
    directions_ = {};
    manette_ = {};
}

// The velocity the keys and the stick ask for, each axis from -1 to 1.
engine::Vec3 CommandesRaquette::vitesseDemandee() const {
    const auto sens = [this](Direction moins, Direction plus) {
        return static_cast<float>(directions_[plus]) - static_cast<float>(directions_[moins]);
    };
    return {std::clamp(sens(Gauche, Droite) + manette_.x, -1.0f, 1.0f),
            std::clamp(sens(Haut, Bas) + manette_.y, -1.0f, 1.0f), 0.0f};
}

engine::Vec3 CommandesRaquette::pas(engine::Vec3 p, engine::Vec3 taille) const {
    const engine::Vec3 v = vitesseDemandee() * kPasClavier;
    const float limiteX = std::max(0.0f, tunnel::kDemiLargeur - taille.x / 2);
    const float limiteY = std::max(0.0f, tunnel::kDemiHauteur - taille.y / 2);
    return {std::clamp(p.x + v.x, -limiteX, limiteX), std::clamp(p.y + v.y, -limiteY, limiteY),
            p.z};
}
