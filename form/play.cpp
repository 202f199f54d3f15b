// One play step: the player group advancing, the ball with its wall reflections, the finish,
// a lost ball; and the contacts tested as the objects are drawn.

#include <cmath>
#include <string>
#include <utility>

#include "form/principale.h"

using engine::Vec3;

namespace {

// Single precision as the game's values are stored, with the sum done in double: the player's
// z after 100 steps of 0.02 is exactly what the level tables were tuned with.
float sommeDouble(float a, double b) {
    return static_cast<float>(static_cast<double>(a) + b);
}

// d times 1 / |d|, the squares summed in double and rounded to single before the root; a null
// direction stays null, so the ball stays where it is.
Vec3 normaliser(Vec3 d) {
    const double carres = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                          static_cast<double>(d.z) * d.z;
    const float longueur = std::sqrt(static_cast<float>(carres));
    if (longueur == 0.0f) return d;
    const float inverse = 1.0f / longueur;
    return d * inverse;
}

}  // namespace

void TfPrincipale::AvancerJeu() {
    MettreAJourAffichage();
    dmyJoueur->setPositionZ(sommeDouble(dmyJoueur->position().z, niveauJeu->VitesseDefilement()));
    DeplacerBalle();
    if (dmyJoueur->position().z > niveauJeu->FinNiveau()) jeu = ejGagne;
    // A ball lost in the very step that passes the finish line is not a lost life: the level
    // is won, once, and the player sees one message.
    const bool perdue = static_cast<double>(dmyJoueur->position().z) - 1.0 >
                        static_cast<double>(Balle->position().z);
    if (jeu != ejGagne && perdue) perdreVie();
    if (nbVie == 0) jeu = ejPerdu;
}

void TfPrincipale::perdreVie() {
    emettre(Son::ViePerdue);
    nbVie = nbVie - 1;
    nbViePerdue = nbViePerdue + 1;
    AfficherVies();
    Balle->setPositionZ(sommeDouble(dmyJoueur->position().z, 0.1));
    Balle->setPositionY(0);
    Balle->setPositionX(0);
    const TPoint3D directionDepart = niveauJeu->DirectionBalleDepart();
    directionBalle = {directionDepart.x, directionDepart.y, directionDepart.z};
    aniPrincipale->stop();  // its last tick is one more play step, from the ball just reset
    DissolveTransitionEffect1->setProgress(100);
    aniTransition->start();
}

void TfPrincipale::DeplacerBalle() {
    Vec3 d = directionBalle;
    const Vec3 p = zoneJeu->absoluteToLocal(Balle->absolutePosition());
    const Vec3 h = (TailleObjet(zoneJeu) - TailleObjet(Balle)) / 2.0f;
    for (int axe = 0; axe < 3; ++axe) {
        // Only a ball past a wall and still moving outwards turns: one already on its way
        // back is left alone.
        if ((p[axe] > h[axe] && d[axe] > 0) || (p[axe] < -h[axe] && d[axe] < 0)) d[axe] = -d[axe];
    }
    Balle->setPosition(Balle->position() + normaliser(d) * niveauJeu->VitesseBalle());
    Balle->setRotationAngleX(Balle->rotationAngle().x - 6);
    Balle->setRotationAngleY(Balle->rotationAngle().y + 5);
    Balle->setRotationAngleZ(Balle->rotationAngle().z - 6);
    directionBalle = d;
    ombreSousBalle();
}

// The shadow stays on the floor right under the ball.
void TfPrincipale::ombreSousBalle() {
    ombre->setPositionX(Balle->position().x);
    ombre->setPositionZ(Balle->position().z);
}

Vec3 TfPrincipale::TailleObjet(const engine::Node* objet) const {
    return objet ? objet->size() : Vec3(0.0f);
}

// The ball counts as a point, the object as its box grown by the ball's size, in the object's
// own (possibly turning) frame.
bool TfPrincipale::toucheBalle(const engine::Node& objet) const {
    const Vec3 b = objet.absoluteToLocal(Balle->absolutePosition());
    const Vec3 l = (TailleObjet(&objet) + TailleObjet(Balle)) / 2.0f;
    return std::abs(b.x) < l.x && std::abs(b.y) < l.y && std::abs(b.z) < l.z;
}

void TfPrincipale::ObstacleRender(engine::Node& sender, engine::RenderContext&) {
    if (!toucheBalle(sender)) return;
    // Each in its own parent's frame: for the paddle the ball's z is its depth in the tunnel,
    // so the farther down the tunnel, the straighter the ball leaves.
    directionBalle = Balle->position() - sender.position();
    if (sender.tag == etRaquette) {
        aniCouleurContact->start();
        rebondEnCours_ = rebondCompte();
        sonorisation_->contact(Sonorisation::Contact::Raquette, timer_.events());
    } else {
        sonorisation_->contact(Sonorisation::Contact::Obstacle, timer_.events());
    }
}

// A contact counts while the level's result is still to be stored: in play, and in the frame
// of the step that reached the finish, before the won tick stores it.
bool TfPrincipale::rebondCompte() const {
    return jeu == ejJeu || (jeu == ejGagne && !gagne);
}

void TfPrincipale::BonusRender(engine::Node& sender, engine::RenderContext&) {
    sender.setRotationAngleZ(sender.rotationAngle().z + 3);
    sender.setRotationAngleX(sender.rotationAngle().x + 4);
    sender.setRotationAngleY(sender.rotationAngle().y - 3);
    if (!toucheBalle(sender)) return;
    switch (sender.tag) {
        case etAgrandir:
            raquetteJoueur->setWidth(raquetteJoueur->size().x * 2);
            raquetteJoueur->setHeight(raquetteJoueur->size().y * 2);
            emettre(Son::Agrandir);
            break;
        case etReduire:
            raquetteJoueur->setWidth(raquetteJoueur->size().x / 2);
            raquetteJoueur->setHeight(raquetteJoueur->size().y / 2);
            emettre(Son::Reduire);
            break;
        case etVie:
            if (nbVie < kViesMax) {
                nbVie = nbVie + 1;
                AfficherVies();
            }
            emettre(Son::Vie);
            break;
        default:
            return;
    }
    sender.tag = etAucune;
    sender.setVisible(false);
}

// A bounce counts when its flash has faded without a new contact; only flashes started while
// the bounce can count do, so a touch under a message adds nothing to the next level.
void TfPrincipale::aniCouleurContactFinish() {
    if (!std::exchange(rebondEnCours_, false)) return;
    nbRebond = nbRebond + 1;
    lRebond->setText(std::to_string(nbRebond));
}

// The flash of a bounce made just before the finish would end after the result is stored:
// end it now so the bounce counts for the level it was made in.
void TfPrincipale::terminerRebondEnCours() {
    aniCouleurContact->stop();
}
