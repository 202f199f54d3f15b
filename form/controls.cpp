// The game without a mouse: the paddle moved by the arrows and W A S D, the pause, and the keys
// that stand for a click on the intro, the message panel and the menu's panels. The pointer
// keeps working alongside; whichever moved the paddle last wins.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/float_animation.h"
#include "form/principale.h"

using engine::ui::Key;

namespace {

// A paddle step per tick: across the tunnel in about a second. The stick at full deflection
// moves it as fast, in proportion beyond its dead zone.
constexpr float kPasClavier = 0.04f;
constexpr float kZoneMorte = 0.15f;
// The sound of a window going to the background fades out gently, and comes back the same way.
constexpr float kFonduAttention = 0.5f;

float horsZoneMorte(float v) {
    const float reste = std::abs(v) - kZoneMorte;
    return reste <= 0 ? 0.0f : std::copysign(std::min(1.0f, reste / (1 - kZoneMorte)), v);
}

enum Direction : std::size_t { Gauche, Droite, Haut, Bas };

std::optional<Direction> directionDe(Key touche) {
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

bool valide(Key touche) {
    return touche == Key::Enter || touche == Key::Space;
}

}  // namespace

void TfPrincipale::construireCommandes() {
    aniClavier_ = &raquetteJoueur->addAnimation<engine::TickAnimation>(timer_);
    aniClavier_->onTick = [this] { deplacerRaquetteClavier(); };
    panneauPause = std::make_unique<PanneauPause>(surcouches.root());
    vue.game.pointerDown = [this] { return cliquerEnPause(); };
    vue.game.keyDown = [this](Key touche) { return toucheEnfoncee(touche); };
    vue.game.keyUp = [this](Key touche) { toucheRelachee(touche); };
    vue.game.attentionLost = [this] { attentionPerdue(); };
    vue.game.attentionGained = [this] { attentionRetrouvee(); };
    vue.game.stick = [this](bool horizontal, float v) { bougerManette(horizontal, v); };
}

bool TfPrincipale::toucheEnfoncee(Key touche) {
    if (touche == Key::M) {  // on every screen, paused or not
        basculerSon();
        return true;
    }
    if (enPause()) {
        if (touche == Key::Escape || touche == Key::P || valide(touche)) reprendre();
        return true;
    }
    switch (jeu) {
        case ejIntro:
            if (!valide(touche)) return false;
            affichage3DClick();
            return true;
        case ejJeu:
            if (touche == Key::Escape || touche == Key::P) {
                mettreEnPause();
                return true;
            }
            if (const auto d = directionDe(touche)) {
                appuyerDirection(*d, true);
                return true;
            }
            return false;
        case ejPerdu:
        case ejGagne:
        case ejFinJeu:
            // Enter continues as a click on the panel, Escape as "Suivant": the same step.
            if (!layMessage->visible() || (touche != Key::Escape && touche != Key::Enter))
                return false;
            panneauMessageClick();
            return true;
        case ejMenu:
            if (touche != Key::Escape) return false;
            if (recSelectionNiveau->visible())
                btnRetourClick();
            else if (recStatistiques->visible())
                btnOKClick();
            return true;  // Escape in the menu itself does nothing: quitting is "Quitter"
    }
    return false;
}

void TfPrincipale::toucheRelachee(Key touche) {
    if (const auto d = directionDe(touche)) appuyerDirection(*d, false);
}

void TfPrincipale::appuyerDirection(std::size_t direction, bool appuye) {
    if (directions_[direction] == appuye) return;
    directions_[direction] = appuye;
    suivreCommandes();
}

void TfPrincipale::bougerManette(bool horizontal, float valeur) {
    (horizontal ? manette_.x : manette_.y) = horsZoneMorte(valeur);
    suivreCommandes();
}

// The velocity the keys and the stick ask for, each axis from -1 to 1.
engine::Vec3 TfPrincipale::vitesseDemandee() const {
    const auto sens = [this](Direction moins, Direction plus) {
        return static_cast<float>(directions_[plus]) - static_cast<float>(directions_[moins]);
    };
    return {std::clamp(sens(Gauche, Droite) + manette_.x, -1.0f, 1.0f),
            std::clamp(sens(Haut, Bas) + manette_.y, -1.0f, 1.0f), 0.0f};
}

// Held, the keys or the stick take over from a glide back where it stands; all let go, the
// paddle glides back to the centre as after a drag.
void TfPrincipale::suivreCommandes() {
    const bool active =
        std::any_of(directions_.begin(), directions_.end(), [](bool d) { return d; }) ||
        manette_.x != 0 || manette_.y != 0;
    if (active && !aniClavier_->running()) {
        engine::freezeFloat(*raquetteJoueur, "Position.X");
        engine::freezeFloat(*raquetteJoueur, "Position.Y");
        aniClavier_->start();
    } else if (!active && aniClavier_->running()) {
        lacherClavier();
    }
}

void TfPrincipale::lacherClavier() {
    directions_ = {};
    manette_ = {};
    aniClavier_->stopAtCurrent();
    raquetteJoueurMouseUp(*raquetteJoueur, {});
}

void TfPrincipale::deplacerRaquetteClavier() {
    if (jeu != ejJeu) {  // a message or a new level: nothing held carries over
        lacherClavier();
        return;
    }
    const engine::Vec3 v = vitesseDemandee() * kPasClavier;
    const engine::Vec3 p = raquetteJoueur->position();
    const engine::Vec3 taille = raquetteJoueur->size();
    // The paddle's centre stays where the whole paddle is inside the tunnel.
    const float limiteX = std::max(0.0f, 2.0f - taille.x / 2);
    const float limiteY = std::max(0.0f, 1.0f - taille.y / 2);
    raquetteJoueur->setPosition(
        {std::clamp(p.x + v.x, -limiteX, limiteX), std::clamp(p.y + v.y, -limiteY, limiteY), p.z});
}

bool TfPrincipale::enPause() const {
    return timer_.paused();
}

void TfPrincipale::mettreEnPause() {
    if (jeu != ejJeu || enPause()) return;
    timer_.setPaused(true);
    panneauPause->montrer(true);
    ajusterVolume(engine::audio::Mixer::kQuickFade);
}

void TfPrincipale::reprendre() {
    timer_.setPaused(false);
    panneauPause->montrer(false);
    ajusterVolume(engine::audio::Mixer::kQuickFade);
}

bool TfPrincipale::cliquerEnPause() {
    if (!enPause()) return false;
    reprendre();
    return true;
}

// Focus lost or minimised: keys held are let go (their releases will not come), the sound
// fades out, and play waits for the player.
void TfPrincipale::attentionPerdue() {
    if (aniClavier_->running()) lacherClavier();
    attentif_ = false;
    ajusterVolume(kFonduAttention);
    mettreEnPause();
}

// Back in front: the sound fades in again, unless the game is paused or muted.
void TfPrincipale::attentionRetrouvee() {
    attentif_ = true;
    ajusterVolume(kFonduAttention);
}
