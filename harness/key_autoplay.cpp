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
    tenir(f, Key::Left, ecartX < -kTolerance);
    tenir(f, Key::Right, ecartX > kTolerance);
    tenir(f, Key::Up, ecartY < -kTolerance);
    tenir(f, Key::Down, ecartY > kTolerance);
}

void PiloteClavier::lacher(TfPrincipale& f) {
    for (const Key k : kFleches) tenir(f, k, false);
}

void PiloteClavier::tenir(TfPrincipale& f, Key touche, bool tenue) {
    const auto i = static_cast<std::size_t>(
        std::find(std::begin(kFleches), std::end(kFleches), touche) - std::begin(kFleches));
    if (tenues_[i] == tenue) return;
    tenues_[i] = tenue;
    if (tenue)
        f.vue.keyDown(touche, false);
    else
        f.vue.keyUp(touche);
}
