// Level staging: the level's obstacles and bonuses as instances inside the tunnel, and its
// start values placed into the scene.

#include <iterator>

#include "form/principale.h"
#include "levels/empreinte.h"

namespace {

// Bonus instances all have this size, whatever their model's.
constexpr float kTailleBonus = 0.2f;

// A level's light type is handed to the engine's light by its number.
static_assert(static_cast<int>(TLightType::Point) == static_cast<int>(engine::LightType::Point) &&
              static_cast<int>(TLightType::Spot) == static_cast<int>(engine::LightType::Spot) &&
              static_cast<int>(TLightType::Directional) ==
                  static_cast<int>(engine::LightType::Directional));

engine::Vec3 enVec(TPoint3D p) {
    return {p.x, p.y, p.z};
}

}  // namespace

// The old instances go before any new one is added, since retirerInstances takes out every
// ProxyObject it finds. The fingerprint is computed from niveauJeu, so it has to follow
// remplirNiveau; with a number that fills nothing, the level already held is staged again, but
// recorded under the number given.
void TfPrincipale::ConstruireNiveau(std::int32_t niveau) {
    retirerInstances();
    remplirNiveau(*niveauJeu, niveau);  // any other number keeps what the level holds
    enregistreur_.niveauConstruit(niveau, empreinteNiveau(*niveauJeu));
    preparerFantome(niveau);
    PlacerNiveau();
    for (const TBonusInfo& bonus : niveauJeu->fBonusInfo) ajouterBonus(bonus);
    for (const TObstacle& obstacle : niveauJeu->fNiveau) ajouterObstacle(obstacle);
}

void TfPrincipale::retirerInstances() {
    const auto& enfants = zoneJeu->children();
    // `enfants` is the live list, which shrinks at each detach. Going from the last to the first
    // keeps the indexes still to visit valid; going forward would skip the child after each one
    // removed. An empty list ends at the first test, before the index is used.
    for (std::size_t i = enfants.size(); i-- > 0;) {
        if (dynamic_cast<engine::ProxyObject*>(enfants[i].get()))
            zoneJeu->detach(*enfants[i]);  // destroyed with its animation on leaving
    }
}

void TfPrincipale::ajouterBonus(const TBonusInfo& bonus) {
    // By kind of bonus: the model an instance draws, and the tag the contact test reads.
    struct Modele {
        // A pointer to a member, not to a model: the table is shared and constant, and the model
        // is looked up on this form when an instance is made.
        engine::StrokeCube* TfPrincipale::*source;
        EtiquetteObjet tag;
    };
    static constexpr Modele kModeles[] = {{&TfPrincipale::modeleBonusAgrandir, etAgrandir},
                                          {&TfPrincipale::modeleBonusReduire, etReduire},
                                          {&TfPrincipale::modeleBonusVie, etVie}};
    static_assert(std::size(kModeles) == kNombreBonus, "a model for every kind, in its order");
    const Modele& modele = kModeles[bonus.TypeBonus()];
    auto& instance = zoneJeu->add<engine::ProxyObject>();
    instance.setSourceObject(this->*modele.source);
    instance.tag = modele.tag;
    instance.setPositionX(bonus.X());
    instance.setPositionY(bonus.Y());
    instance.setPositionZ(bonus.Z());
    instance.setHeight(kTailleBonus);
    instance.setWidth(kTailleBonus);
    instance.setDepth(kTailleBonus);
    instance.onRender = [this](auto& s, auto& c) { BonusRender(s, c); };
    instance.hitTest = false;
}

void TfPrincipale::ajouterObstacle(const TObstacle& obstacle) {
    auto& instance = zoneJeu->add<engine::ProxyObject>();
    instance.setSourceObject(modeleObstacle);
    instance.setPositionX(obstacle.X());
    instance.setPositionY(obstacle.Y());
    instance.setPositionZ(obstacle.Z());
    instance.setHeight(obstacle.Hauteur());
    instance.setWidth(obstacle.Largeur());
    instance.setDepth(obstacle.Profondeur());
    instance.onRender = [this](auto& s, auto& c) { ObstacleRender(s, c); };
    instance.hitTest = false;
    // An obstacle that stays still is complete here and gets no animation.
    if (obstacle.Animation() == aoAucune) return;

    // Any other kind of movement than aoHorizontal runs along Y.
    const bool horizontal = obstacle.Animation() == aoHorizontal;
    auto& va = instance.addAnimation<engine::FloatAnimation>(
        timer_, instance, horizontal ? "Position.X" : "Position.Y");
    // Read from the instance, so its position must be set before this. The stop value is a
    // coordinate on the same axis, not a distance: from X = 0.2 with an end of 0.5, the obstacle
    // goes between 0.2 and 0.5, back and forth without end.
    va.setStartValue(horizontal ? instance.position().x : instance.position().y);
    va.setStopValue(obstacle.FinAnimation());
    va.setLoop(true);
    va.setAutoReverse(true);
    va.setDuration(obstacle.DureeAnimation());
    va.start();
}

void TfPrincipale::PlacerNiveau() {
    const TNiveauJeu& n = *niveauJeu;
    Balle->setPosition(enVec(n.PositionBalleDepart()));
    ombreSousBalle();
    arrivee->setPositionZ(n.FinNiveau());
    // Play may have left the paddle at another size; each level starts with the standard one.
    raquetteJoueur->setWidth(kTailleRaquette);
    raquetteJoueur->setHeight(kTailleRaquette);
    directionBalle = enVec(n.DirectionBalleDepart());
    lumiereNiveau->setLightType(static_cast<engine::LightType>(n.TypeLumiere()));
    lmsTunnel.setAmbient(n.CouleurLumiere());
    lmsTunnel.setEmissive(n.CouleurLumiere());
    lmsFond.setAmbient(n.CouleurLumiere());
    lmsFond.setEmissive(n.CouleurLumiere());
    // One unit less than the ball's z, so the ball must be placed first: with the ball at z = 3,
    // dmyJoueur and depart both go to z = 2.
    dmyJoueur->setPositionZ(static_cast<float>(static_cast<double>(Balle->position().z) - 1.0));
    depart->setPositionZ(dmyJoueur->position().z);
    lNomNiveau->setText(n.Nom());
}
