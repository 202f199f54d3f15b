// The game without a mouse: the paddle moved by the arrows and W A S D, the pause, and the keys
// that stand for a click on the intro, the message panel and the menu's panels. The pointer
// keeps working alongside; whichever moved the paddle last wins.

#include <algorithm>
#include <optional>

#include "engine/anim/float_animation.h"
#include "form/principale.h"

using engine::ui::Key;

namespace {

// A paddle step per tick: across the tunnel in about a second.
constexpr float kPasClavier = 0.04f;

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
}

bool TfPrincipale::toucheEnfoncee(Key touche) {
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
    if (appuye) {
        // The keys take over from a glide back where it stands.
        engine::freezeFloat(*raquetteJoueur, "Position.X");
        engine::freezeFloat(*raquetteJoueur, "Position.Y");
        if (!aniClavier_->running()) aniClavier_->start();
    } else if (std::none_of(directions_.begin(), directions_.end(), [](bool d) { return d; })) {
        lacherClavier();
    }
}

// The last direction key let go, or play over: the paddle glides back to the centre as after a
// drag.
void TfPrincipale::lacherClavier() {
    directions_ = {};
    aniClavier_->stopAtCurrent();
    raquetteJoueurMouseUp(*raquetteJoueur, {});
}

void TfPrincipale::deplacerRaquetteClavier() {
    if (jeu != ejJeu) {  // a message or a new level: nothing held carries over
        lacherClavier();
        return;
    }
    const auto sens = [this](Direction moins, Direction plus) {
        return static_cast<float>(directions_[plus]) - static_cast<float>(directions_[moins]);
    };
    const engine::Vec3 p = raquetteJoueur->position();
    const engine::Vec3 taille = raquetteJoueur->size();
    // The paddle's centre stays where the whole paddle is inside the tunnel.
    const float limiteX = std::max(0.0f, 2.0f - taille.x / 2);
    const float limiteY = std::max(0.0f, 1.0f - taille.y / 2);
    raquetteJoueur->setPosition(
        {std::clamp(p.x + sens(Gauche, Droite) * kPasClavier, -limiteX, limiteX),
         std::clamp(p.y + sens(Haut, Bas) * kPasClavier, -limiteY, limiteY), p.z});
}

bool TfPrincipale::enPause() const {
    return timer_.paused();
}

void TfPrincipale::mettreEnPause() {
    if (jeu != ejJeu || enPause()) return;
    timer_.setPaused(true);
    panneauPause->montrer(true);
}

void TfPrincipale::reprendre() {
    timer_.setPaused(false);
    panneauPause->montrer(false);
}

bool TfPrincipale::cliquerEnPause() {
    if (!enPause()) return false;
    reprendre();
    return true;
}

// Focus lost or minimised: keys held are let go (their releases will not come), and play
// waits for the player.
void TfPrincipale::attentionPerdue() {
    if (std::any_of(directions_.begin(), directions_.end(), [](bool d) { return d; }))
        lacherClavier();
    mettreEnPause();
}
