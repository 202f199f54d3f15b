#include "harness/key_autoplay.h"

#include <algorithm>
#include <cmath>

#include "levels/tunnel.h"

namespace {

using engine::ui::Key;
constexpr Key kFleches[] = {Key::Left, Key::Right, Key::Up, Key::Down};
// Closer than this to the ball on an axis, the paddle is under it: the key is let go.
constexpr float kTolerance = 0.1f;

}  // namespace

void PiloteClavier::piloter(TfPrincipale& f) {
    if (!raquetteEnJeu(f)) {
        lacher(f);
        return;
    }
    const engine::Vec3 p = f.raquetteJoueur->position();
    const engine::Vec3 balle = f.Balle->position();
    // Where the whole paddle stays inside the tunnel, as the keys keep it.
    const float x = std::max(0.0f, tunnel::kDemiLargeur - f.raquetteJoueur->size().x / 2);
    const float y = std::max(0.0f, tunnel::kDemiHauteur - f.raquetteJoueur->size().y / 2);
    const float ecartX = std::clamp(balle.x, -x, x) - p.x;
    const float ecartY = std::clamp(balle.y, -y, y) - p.y;
    // In the order of kFleches.
    const bool voulues[] = {ecartX<-kTolerance, ecartX> kTolerance,
                            ecartY<-kTolerance, ecartY> kTolerance};
    for (std::size_t i = 0; i < std::size(kFleches); ++i) tenir(f, i, voulues[i]);
}

void PiloteClavier::lacher(TfPrincipale& f) {
    for (std::size_t i = 0; i < std::size(kFleches); ++i) tenir(f, i, false);
}

void PiloteClavier::tenir(TfPrincipale& f, std::size_t fleche, bool tenue) {
    if (tenues_[fleche] == tenue) return;
    tenues_[fleche] = tenue;
    if (tenue)
        f.vue.keyDown(kFleches[fleche], false);
    else
        f.vue.keyUp(kFleches[fleche]);
}
