// The ghost: with "Fantôme" on, a level whose record run was kept shows that run's paddle and
// ball, translucent, beside the player's, at the same distance down the tunnel. They take no
// part in the game: no contact, no pointer, nothing the player's game reads.

#include "form/ghost_run.h"
#include "form/principale.h"
#include "levels/couleurs.h"

namespace {
constexpr float kOpaciteFantome = 0.45f;
}  // namespace

void TfPrincipale::construireFantome() {
    raquetteFantome = &dmyJoueur->add<engine::StrokeCube>("raquetteFantome");
    raquetteFantome->setColor(couleurs::claWhite);
    balleFantome = &dmyScene->add<engine::Sphere>("balleFantome");
    balleFantome->setSubdivisions(24, 24);
    balleFantome->setMaterial(&lmsBalle);
    for (engine::Node* n :
         {static_cast<engine::Node*>(raquetteFantome), static_cast<engine::Node*>(balleFantome)}) {
        n->setOpacity(kOpaciteFantome);
        n->hitTest = false;
        n->setVisible(false);
    }
    balleFantome->setSize(Balle->size());
}

// At a level's start: its record run, when the player wants the ghost, the game kept one and
// can play it. A replay watched has none.
void TfPrincipale::preparerFantome(std::int32_t niveau) {
    fantomeEnCourse_ = false;
    montrerFantome(false);
    if (!reglages_.valeurs().fantome || visionnage_ || recordDuRejeu_ || nomFichierStat.empty())
        return;
    const rejeu::Lecture lu = lireRecord(niveau);
    if (lu.manquant) return;  // no record run kept for this level: no ghost
    const std::string refus = lu.erreur.empty() ? refusDuRejeu(lu.rejeu) : lu.erreur;
    if (!refus.empty()) {
        avertirRejeu(rejeu::fichierDuRecord(nomFichierStat, niveau),
                     "ne peut pas servir de fantôme", refus);
        return;
    }
    if (!courseFantome_) courseFantome_ = std::make_unique<CourseFantome>(images, options_.polices);
    fantomeEnCourse_ = courseFantome_->commencer(lu.rejeu);
}

// After each step of play: the record run as far down the tunnel as the player's group.
void TfPrincipale::suivreFantome() {
    fantomeEnCourse_ =
        fantomeEnCourse_ && jeu == ejJeu && courseFantome_->suivre(dmyJoueur->position().z);
    montrerFantome(fantomeEnCourse_);
    if (!fantomeEnCourse_) return;
    raquetteFantome->setPosition(courseFantome_->raquette());
    raquetteFantome->setSize(courseFantome_->tailleRaquette());
    balleFantome->setPosition(courseFantome_->balle());
}

void TfPrincipale::montrerFantome(bool montre) {
    raquetteFantome->setVisible(montre);
    balleFantome->setVisible(montre);
}

void TfPrincipale::appliquerFantome(bool on) {
    if (on) return;  // from the next level on
    fantomeEnCourse_ = false;
    montrerFantome(false);
}
