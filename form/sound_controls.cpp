#include "form/sound_controls.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "form/principale.h"

namespace {
// The sound of a window going to the background fades out gently, and comes back the same way.
constexpr float kFonduAttention = 0.5f;
}  // namespace

Sonorisation::Sonorisation(Crochets crochets, MarqueSon& marque, engine::TickAnimation& aniMarque,
                           bool coupe, float niveau)
    : crochets_(std::move(crochets)),
      marque_(marque),
      aniMarque_(aniMarque),
      coupe_(coupe),
      niveau_(niveau) {
    aniMarque_.onTick = [this] {
        if (!marque_.vieillir()) aniMarque_.stopAtCurrent();
    };
    ajuster(false, 0);  // heard from the first sound as the player left it
}

void Sonorisation::regler(float niveau, bool enPause) {
    niveau_ = niveau;
    ajuster(enPause, engine::audio::Mixer::kQuickFade);
}

void Sonorisation::emettre(Son son) {
    if (crochets_.son) crochets_.son(son);
}

void Sonorisation::contact(Contact contact, std::uint64_t trame) {
    std::uint64_t& derniere = derniereTrame_[static_cast<std::size_t>(contact)];
    const bool nouveau = derniere == 0 || derniere + kTramesDeSilence < trame;
    derniere = trame;
    if (nouveau) emettre(contact == Contact::Raquette ? Son::Rebond : Son::Obstacle);
}

void Sonorisation::basculer(bool enPause) {
    coupe_ = !coupe_;
    marque_.montrer(coupe_);
    aniMarque_.start();
    ajuster(enPause, engine::audio::Mixer::kQuickFade);
}

void Sonorisation::attention(bool attentif, bool enPause) {
    attentif_ = attentif;
    ajuster(enPause, kFonduAttention);
}

void Sonorisation::pause(bool enPause) {
    ajuster(enPause, engine::audio::Mixer::kQuickFade);
}

void Sonorisation::ajuster(bool enPause, float fondu) {
    const float voulu = coupe_ || enPause || !attentif_ ? 0.0f : niveau_;
    if (voulu == volumeDonne_) return;
    volumeDonne_ = voulu;
    if (crochets_.volume) crochets_.volume(voulu, fondu);
}

// The form's side: the mark over every overlay built so far, aged by the form's timer so that
// it waits out a pause as everything else does.
void TfPrincipale::construireSon() {
    marqueSon = std::make_unique<MarqueSon>(surcouches.root());
    auto& aniMarque = affichage3D.addAnimation<engine::TickAnimation>(timer_);
    const reglages::Reglages& r = reglages_.valeurs();
    sonorisation_ = std::make_unique<Sonorisation>(
        Sonorisation::Crochets{options_.son, options_.volume}, *marqueSon, aniMarque, r.muet,
        static_cast<float>(r.volume) / 100.0f);
}

void TfPrincipale::basculerSon() {
    sonorisation_->basculer(enPause());
    reglages_.changer([this](reglages::Reglages& r) { r.muet = sonorisation_->coupe(); });
    if (panneauOptions->visible()) panneauOptions->chkSon->setChecked(!sonCoupe());
}
