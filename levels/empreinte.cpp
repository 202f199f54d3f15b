/*
 * Feeds a level's values one after another into a running hash, first the level's own, then its
 * obstacles and its bonuses. The order is part of the result: moving, adding or dropping a value
 * changes the fingerprints, and replays recorded before would no longer match their levels.
 */
#include "levels/empreinte.h"

std::uint32_t empreinteNiveau(const TNiveauJeu& n) {
    Empreinte e;
    e.texte(n.Nom());
    e.reel(n.Taille());
    e.reel(n.FinNiveau());
    e.reel(n.VitesseDefilement());
    e.reel(n.VitesseBalle());
    e.point(n.PositionBalleDepart());
    e.point(n.DirectionBalleDepart());
    e.entier(static_cast<std::uint32_t>(n.NbNiveau()));
    e.entier(n.CouleurLumiere());
    e.entier(static_cast<std::uint32_t>(n.TypeLumiere()));
    // The count goes in ahead of the rows, so it marks where one list ends and the next begins.
    e.entier(static_cast<std::uint32_t>(n.fNiveau.size()));
    for (const TObstacle& o : n.fNiveau) {
        for (const float v : {o.X(), o.Y(), o.Z(), o.FinAnimation(), o.Largeur(), o.Hauteur(),
                              o.Profondeur(), o.DureeAnimation()})
            e.reel(v);
        e.entier(static_cast<std::uint32_t>(o.Animation()));
    }
    e.entier(static_cast<std::uint32_t>(n.fBonusInfo.size()));
    for (const TBonusInfo& b : n.fBonusInfo) {
        for (const float v : {b.X(), b.Y(), b.Z(), b.fFinAnimation}) e.reel(v);
        e.entier(static_cast<std::uint32_t>(b.TypeBonus()));
    }
    return e.valeur();
}
