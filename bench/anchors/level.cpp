/*
 * Copies one built-in level out of the game's catalogue types into plain structs that own their
 * data.
 */
#include "bench/anchors/level.h"

#include "levels/niveau.h"

namespace anchor {

Level level(int number) {
    TNiveauJeu niveau;
    remplirNiveau(niveau, number);
    Level out;
    out.finish = niveau.FinNiveau();
    out.light = niveau.CouleurLumiere();
    for (const TObstacle& o : niveau.fNiveau)
        out.blocks.push_back({o.X(), o.Y(), o.Z(), o.Largeur(), o.Hauteur(), o.Profondeur()});
    // The cast needs BonusKind to number its values as TypeBonus does.
    for (const TBonusInfo& b : niveau.fBonusInfo)
        out.bonuses.push_back({b.X(), b.Y(), b.Z(), static_cast<BonusKind>(b.TypeBonus())});
    return out;
}

}  // namespace anchor
