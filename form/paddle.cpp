// The paddle under the player's pointer: pressed, dragged across the tunnel, sent back to the
// centre on release.

#include <algorithm>
#include <cmath>

#include "form/principale.h"

namespace {

// The offset from the eye of the point at distance k along the pointer's ray, with k the
// length of the ray's origin taken as (x, y, z, 1) in the paddle's frame.
engine::Vec3 vecteurPointeur(const engine::PointerEvent& e) {
    const engine::Vec3 o = e.rayOrigin;
    const float k = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z + 1.0f);
    return k * e.rayDirection;
}

std::uint16_t pixels(int n) {
    return static_cast<std::uint16_t>(std::clamp(n, 1, 0xFFFF));
}

// The event as a replay keeps it: where the pointer was in the view, and whether the left
// button is held. The ray comes from them and the game's state, which a replay gives again.
rejeu::Pointeur pointeur(rejeu::Pointeur::Geste geste, const engine::PointerEvent& e,
                         const engine::Viewport3D& vue) {
    return {geste, e.shift.left, pixels(vue.width()), pixels(vue.height()), e.x, e.y};
}

}  // namespace

void TfPrincipale::raquetteJoueurMouseDown(engine::Node&, const engine::PointerEvent& e) {
    if (!e.shift.left) return;
    noter(pointeur(rejeu::Pointeur::Geste::Enfonce, e, affichage3D));
    const engine::Vec3 p = raquetteJoueur->position();
    const engine::Vec3 v = vecteurPointeur(e);
    // Only the sideways offset is kept: vertically the paddle goes to the pointer's height.
    ancreRaquette = {p.x - v.x, p.y, p.z};
}

void TfPrincipale::raquetteJoueurMouseMove(engine::Node&, const engine::PointerEvent& e) {
    affichage3D.beginUpdate();
    if (e.shift.left) {
        noter(pointeur(rejeu::Pointeur::Geste::Bouge, e, affichage3D));
        const engine::Vec3 v = vecteurPointeur(e);
        raquetteJoueur->setPosition(
            {ancreRaquette.x + v.x, ancreRaquette.y + v.y, ancreRaquette.z});
    }
    affichage3D.endUpdate();
}

void TfPrincipale::raquetteJoueurMouseUp(engine::Node&, const engine::PointerEvent& e) {
    noter(pointeur(rejeu::Pointeur::Geste::Relache, e, affichage3D));
    glisserAuCentre();
}

void TfPrincipale::glisserAuCentre() {
    engine::animateFloat(timer_, *raquetteJoueur, "Position.X", 0, 0.2);
    engine::animateFloat(timer_, *raquetteJoueur, "Position.Y", 0, 0.2);
}
