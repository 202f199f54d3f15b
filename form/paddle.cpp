// The paddle under the player's pointer: pressed, dragged across the tunnel, sent back to the
// centre on release.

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

}  // namespace

void TfPrincipale::raquetteJoueurMouseDown(engine::Node&, const engine::PointerEvent& e) {
    if (!e.shift.left) return;
    noterPointeur(rejeu::Pointeur::Geste::Enfonce, e);
    const engine::Vec3 p = raquetteJoueur->position();
    const engine::Vec3 v = vecteurPointeur(e);
    // Only the sideways offset is kept: vertically the paddle goes to the pointer's height.
    ancreRaquette = {p.x - v.x, p.y, p.z};
}

void TfPrincipale::raquetteJoueurMouseMove(engine::Node&, const engine::PointerEvent& e) {
    affichage3D.beginUpdate();
    if (e.shift.left) {
        noterPointeur(rejeu::Pointeur::Geste::Bouge, e);
        const engine::Vec3 v = vecteurPointeur(e);
        raquetteJoueur->setPosition(
            {ancreRaquette.x + v.x, ancreRaquette.y + v.y, ancreRaquette.z});
    }
    affichage3D.endUpdate();
}

void TfPrincipale::raquetteJoueurMouseUp(engine::Node&, const engine::PointerEvent& e) {
    noterPointeur(rejeu::Pointeur::Geste::Relache, e);
    glisserAuCentre();
}

void TfPrincipale::glisserAuCentre() {
    engine::animateFloat(timer_, *raquetteJoueur, "Position.X", 0, 0.2);
    engine::animateFloat(timer_, *raquetteJoueur, "Position.Y", 0, 0.2);
}
