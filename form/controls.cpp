// The game without a mouse: the paddle moved by the arrows and W A S D, the pause, and the keys
// that stand for a click on the intro, the message panel and the menu's panels. The pointer
// keeps working alongside; whichever moved the paddle last wins.

#include "engine/anim/float_animation.h"
#include "form/principale.h"

using engine::ui::Key;

namespace {

bool valide(Key touche) {
    return touche == Key::Enter || touche == Key::Space;
}

}  // namespace

void TfPrincipale::construireCommandes() {
    aniClavier_ = &raquetteJoueur->addAnimation<engine::TickAnimation>(timer_);
    aniClavier_->onTick = [this] { deplacerRaquetteClavier(); };
    commandes_.accelerer(reglages_.valeurs().acceleration);
    retourAuCentre_ = reglages_.valeurs().retourAuCentre;
    vue.game.keyDown = [this](Key touche) { return toucheEnfoncee(touche); };
    vue.game.keyUp = [this](Key touche) { toucheRelachee(touche); };
    vue.game.attentionLost = [this] { attentionPerdue(); };
    vue.game.attentionGained = [this] { attentionRetrouvee(); };
    vue.game.stick = [this](bool horizontal, float v) {
        if (!visionnage_) bougerManette(horizontal, v);
    };
}

bool TfPrincipale::toucheEnfoncee(Key touche) {
    if (touche == Key::M) {  // on every screen, paused or not
        basculerSon();
        return true;
    }
    if (visionnage_) return toucheVisionnage(touche);
    if (touche == Key::F1) {
        basculerCommandes();
        return true;
    }
    if (toucheDansPanneau(touche)) return true;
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
            if (const auto d = CommandesRaquette::directionDe(touche)) {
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
            if (touche == Key::O) return ouvrirOptionsDuMenu();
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
    if (visionnage_) return;
    if (const auto d = CommandesRaquette::directionDe(touche)) appuyerDirection(*d, false);
}

void TfPrincipale::appuyerDirection(CommandesRaquette::Direction direction, bool appuye) {
    if (!commandes_.appuyer(direction, appuye)) return;  // a key's repeat changes nothing
    noter(rejeu::Direction{static_cast<std::uint8_t>(direction), appuye});
    suivreCommandes();
    if (appuye) raquetteBougee();
}

void TfPrincipale::bougerManette(bool horizontal, float valeur) {
    noter(rejeu::Manette{horizontal, valeur});
    commandes_.bougerManette(horizontal, valeur);
    suivreCommandes();
    if (commandes_.actives() && jeu == ejJeu && !enPause()) raquetteBougee();
}

// Held, the keys or the stick take over from a glide back where it stands; all let go, the
// paddle glides back to the centre as after a drag, unless the player chose that it stays.
void TfPrincipale::suivreCommandes() {
    const bool active = commandes_.actives();
    if (active && !aniClavier_->running()) {
        engine::freezeFloat(*raquetteJoueur, "Position.X");
        engine::freezeFloat(*raquetteJoueur, "Position.Y");
        aniClavier_->start();
    } else if (!active && aniClavier_->running()) {
        lacherClavier();
    }
}

void TfPrincipale::lacherClavier() {
    commandes_.relacher();
    aniClavier_->stopAtCurrent();
    if (retourAuCentre_) glisserAuCentre();
}

void TfPrincipale::deplacerRaquetteClavier() {
    if (jeu != ejJeu) {  // a message or a new level: nothing held carries over
        lacherClavier();
        return;
    }
    raquetteJoueur->setPosition(commandes_.pas(raquetteJoueur->position(), raquetteJoueur->size()));
}

bool TfPrincipale::enPause() const {
    return timer_.paused();
}

void TfPrincipale::mettreEnPause() {
    if (jeu != ejJeu || enPause()) return;
    timer_.setPaused(true);
    panneauPause->montrer(surcouches);
    sonorisation_->pause(true);
    suivreBoutonPause();
}

void TfPrincipale::reprendre() {
    timer_.setPaused(false);
    panneauPause->cacher();
    sonorisation_->pause(false);
    suivreBoutonPause();
}

// Focus lost or minimised: keys held are let go (their releases will not come), the sound
// fades out, and play waits for the player.
void TfPrincipale::attentionPerdue() {
    if (visionnage_) {  // the replay lets go of what it holds when its run did
        sonorisation_->attention(false, enPause());
        return;
    }
    lacherCommandesTenues();
    sonorisation_->attention(false, enPause());
    mettreEnPause();
}

// Back in front: the sound fades in again, unless the game is paused or muted.
void TfPrincipale::attentionRetrouvee() {
    sonorisation_->attention(true, enPause());
}
