#include "harness/autoplay.h"

#include <algorithm>
#include <cmath>

#include "levels/tunnel.h"

namespace {

using tunnel::kReculCamera;
// The bot aims this far inside the walls, so the paddle it steers never presses against them.
constexpr float kMarge = 0.2f;

// The pixel of the window a direction of the play camera's frame points at: a whole one, as a
// mouse gives.
engine::Vec2 pixelDe(const engine::Viewport3D& vue, engine::Vec3 d) {
    const engine::View view = vue.currentView();
    const float t = std::tan(glm::radians(view.fieldOfViewY) / 2.0f);
    const float fx = ((d.x / d.z) / (t * view.aspect) + 1.0f) / 2.0f;
    const float fy = ((d.y / d.z) / t + 1.0f) / 2.0f;
    return {std::round(fx * static_cast<float>(vue.width())),
            std::round(fy * static_cast<float>(vue.height()))};
}

}  // namespace

bool raquetteEnJeu(const TfPrincipale& f) {
    return f.jeu == ejJeu && f.raquetteJoueur->visible() && f.dmyScene->visible();
}

void PiloteAutomatique::piloter(TfPrincipale& f) {
    if (!raquetteEnJeu(f)) {
        lacher(f);
        return;
    }
    const engine::Vec3 p = f.raquetteJoueur->position();
    if (!appuye_) {
        // The paddle's centre, in front of the camera.
        const engine::Vec2 centre = pixelDe(f.affichage3D, {p.x, p.y, kReculCamera + p.z});
        engine::ShiftState tenu;
        tenu.left = true;
        f.vue.pointerDown(centre.x, centre.y, engine::MouseButton::Left, tenu);
        appuye_ = true;
        x_ = centre.x;
        y_ = centre.y;
        return;
    }
    // The drag puts the paddle at anchor + k d (see the paddle's handlers): solve for the ray
    // d that brings it under the ball, kept inside the tunnel.
    const engine::Vec3 balle = f.Balle->position();
    constexpr float x = tunnel::kDemiLargeur - kMarge, y = tunnel::kDemiHauteur - kMarge;
    const engine::Vec3 cible{std::clamp(balle.x, -x, x), std::clamp(balle.y, -y, y), 0.0f};
    const float recul = kReculCamera + p.z;
    const float k = std::sqrt(p.x * p.x + p.y * p.y + recul * recul + 1.0f);
    const float dx = (cible.x - f.ancreRaquette.x) / k;
    const float dy = (cible.y - f.ancreRaquette.y) / k;
    const float reste = 1.0f - dx * dx - dy * dy;
    if (reste <= 0.01f) return;
    const engine::Vec2 ou = pixelDe(f.affichage3D, {dx, dy, std::sqrt(reste)});
    engine::ShiftState tenu;
    tenu.left = true;
    f.vue.pointerMove(ou.x, ou.y, tenu);
    x_ = ou.x;
    y_ = ou.y;
}

void PiloteAutomatique::lacher(TfPrincipale& f) {
    if (!appuye_) return;
    appuye_ = false;
    f.vue.pointerUp(x_, y_, engine::MouseButton::Left, {});
}
