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
// A direction held speeds up to this step within a quarter of a second: quick enough for the
// later levels' balls, and still as precise as ever on a tap.
constexpr float kPasClavierRapide = 0.07f;
constexpr int kTicksAcceleration = 10;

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
    tenus_ = {};
}

// The way the keys hold each axis: -1, 0 or 1.
engine::Vec2 CommandesRaquette::vitesseDemandee() const {
    const auto sens = [this](Direction moins, Direction plus) {
        return static_cast<float>(directions_[plus]) - static_cast<float>(directions_[moins]);
    };
    return {sens(Gauche, Droite), sens(Haut, Bas)};
}

// The step of keys held `tenus` ticks: the base pace on the first, the fast one from the
// last tick of the quarter second on.
float CommandesRaquette::pasClavier(int tenus) const {
    if (!acceleration_ || tenus == 0) return kPasClavier;
    const float t = std::min(
        1.0f, static_cast<float>(std::abs(tenus) - 1) / static_cast<float>(kTicksAcceleration - 1));
    return kPasClavier + (kPasClavierRapide - kPasClavier) * t;
}

engine::Vec3 CommandesRaquette::pas(engine::Vec3 p, engine::Vec3 taille) {
    const engine::Vec2 touches = vitesseDemandee();
    engine::Vec3 v{0.0f};
    for (int axe = 0; axe < 2; ++axe) {
        // Held the same way, one more tick; let go or turned, the count starts again.
        int& tenus = tenus_[static_cast<std::size_t>(axe)];
        const int sens = static_cast<int>(touches[axe]);
        const bool tourne = tenus != 0 && (tenus > 0) != (sens > 0);
        tenus = sens == 0 || tourne ? sens : tenus + sens;
        // Keys and stick together go no faster than the keys alone may.
        const float facteur = pasClavier(tenus) / kPasClavier;
        v[axe] =
            std::clamp(touches[axe] * facteur + manette_[axe], -facteur, facteur) * kPasClavier;
    }
    const float limiteX = std::max(0.0f, tunnel::kDemiLargeur - taille.x / 2);
    const float limiteY = std::max(0.0f, tunnel::kDemiHauteur - taille.y / 2);
    return {std::clamp(p.x + v.x, -limiteX, limiteX), std::clamp(p.y + v.y, -limiteY, limiteY),
            p.z};
}
