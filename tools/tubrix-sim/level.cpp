/*
 * Answers the level command with one line of JSON describing a single level: its name, speeds,
 * starting ball, light, obstacles and bonuses. cmdLevel fills a local level object and walks it
 * through one JsonWriter that the helpers share. The helpers append to whatever object or array is
 * open, so their calls have to follow the nesting of the output. The text goes out only once it is
 * complete, so a bad argument leaves no partial JSON behind.
 */
#include "harness/json_writer.h"
#include "levels/niveau.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/simulator.h"

using namespace sim;

namespace {

const char* nomAnimation(TAnimationObstacle a) {
    switch (a) {
        case aoHorizontal:
            return "aoHorizontal";
        case aoVertical:
            return "aoVertical";
        default:
            return "aoAucune";
    }
}

// A value without a case of its own is reported as bAgrandir, so a new kind of bonus needs its
// case here to be told apart.
const char* nomBonus(TBonus b) {
    switch (b) {
        case bReduire:
            return "bReduire";
        case bVie:
            return "bVie";
        default:
            return "bAgrandir";
    }
}

const char* nomLumiere(TLightType t) {
    switch (t) {
        case TLightType::Point:
            return "Point";
        case TLightType::Spot:
            return "Spot";
        default:
            return "Directional";
    }
}

void point(JsonWriter& j, TPoint3D p) {
    j.vec3(p.x, p.y, p.z);
}

void ecrireObstacle(JsonWriter& j, const TObstacle& o) {
    j.beginObject();
    j.key("x").value(o.X()).key("y").value(o.Y()).key("z").value(o.Z());
    j.key("finAnimation").value(o.FinAnimation());
    j.key("largeur").value(o.Largeur()).key("hauteur").value(o.Hauteur());
    j.key("profondeur").value(o.Profondeur());
    j.key("dureeAnimation").value(o.DureeAnimation());
    j.key("animation").value(nomAnimation(o.Animation()));
    j.endObject();
}

void ecrireBonus(JsonWriter& j, const TBonusInfo& b) {
    j.beginObject();
    j.key("x").value(b.X()).key("y").value(b.Y()).key("z").value(b.Z());
    j.key("typeBonus").value(nomBonus(b.TypeBonus()));
    j.endObject();
}

}  // namespace

// The level as the catalogue fills it, without touching the game's own level.
void Simulateur::cmdLevel(const Mots& m, std::ostream& out) {
    arguments(m, 1, "level N");
    TNiveauJeu n;
    // The upper bound is asked of n while it is still unfilled. Levels count from 1.
    remplirNiveau(n, static_cast<int>(entier(m[1], 1, n.NbNiveau(), "level N")));
    JsonWriter j;
    j.beginObject().key("level").beginObject();
    j.key("nom").value(n.Nom());
    j.key("finNiveau").value(n.FinNiveau());
    j.key("vitesseDefilement").value(n.VitesseDefilement());
    j.key("vitesseBalle").value(n.VitesseBalle());
    // point returns nothing and cannot be chained, so the comma runs it right after the key whose
    // value it writes.
    j.key("positionBalleDepart"), point(j, n.PositionBalleDepart());
    j.key("directionBalleDepart"), point(j, n.DirectionBalleDepart());
    j.key("couleurLumiere").value(hexArgb(n.CouleurLumiere()));
    j.key("typeLumiere").value(nomLumiere(n.TypeLumiere()));
    j.key("nbNiveau").value(static_cast<int>(n.NbNiveau()));
    j.key("obstacles").beginArray();
    for (const TObstacle& o : n.fNiveau) ecrireObstacle(j, o);
    j.endArray();
    j.key("bonus").beginArray();
    for (const TBonusInfo& b : n.fBonusInfo) ecrireBonus(j, b);
    j.endArray();
    j.endObject().endObject();
    out << j.str() << '\n';
}
