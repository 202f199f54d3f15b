// What the player hears: the sounds the game asks for, and how loud they are. The game is
// silent while the player has muted it (M, shown by a mark in a corner for a moment), while it
// is paused and while its window is in the background.

#include "form/principale.h"

void TfPrincipale::construireSon() {
    marqueSon = std::make_unique<MarqueSon>(surcouches.root());
    aniMarqueSon_ = &affichage3D.addAnimation<engine::TickAnimation>(timer_);
    aniMarqueSon_->onTick = [this] {
        if (!marqueSon->vieillir()) aniMarqueSon_->stopAtCurrent();
    };
}

void TfPrincipale::emettre(Son son) {
    if (options_.son) options_.son(son);
}

void TfPrincipale::basculerSon() {
    sonCoupe_ = !sonCoupe_;
    marqueSon->montrer(sonCoupe_);
    aniMarqueSon_->start();
    ajusterVolume(engine::audio::Mixer::kQuickFade);
}

void TfPrincipale::ajusterVolume(float fondu) {
    const float voulu = sonCoupe_ || enPause() || !attentif_ ? 0.0f : 1.0f;
    if (voulu == volumeDonne_) return;
    volumeDonne_ = voulu;
    if (options_.volume) options_.volume(voulu, fondu);
}
