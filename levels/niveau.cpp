/*
 * Turns a level number into a filled level. remplirNiveau picks the matching CreationNiveau
 * operation, which passes its own constexpr catalogue entry to remplir, and remplir empties the
 * level, copies the scalar values and then converts the obstacle and bonus rows one by one.
 * Vectors keep the row order of the tables. No state lives here: everything written goes into the
 * TNiveauJeu the caller owns, so it can be refilled repeatedly.
 */
#include "levels/niveau.h"

#include "levels/definitions.h"

namespace {

using catalogue::DefinitionNiveau;

// Ties 5 + 5 catalogue entries to the 10 that FNbNiveau starts with. It does not check the switch
// in remplirNiveau, which needs its own case for an added level.
static_assert(catalogue::niveaux1a5.size() + catalogue::niveaux6a10.size() == kNombreNiveaux,
              "a new level announces as many levels as the catalogue holds");

// Copied by name because the orders differ: FinAnimation is the last column of a row but the
// fourth field of TObstacle.
TObstacle obstacle(const catalogue::LigneObstacle& ligne) {
    TObstacle o;
    o.fX = ligne.X;
    o.fY = ligne.Y;
    o.fZ = ligne.Z;
    o.fLargeur = ligne.Largeur;
    o.fHauteur = ligne.Hauteur;
    o.fProfondeur = ligne.Profondeur;
    o.fAnimation = ligne.Animation;
    o.fDureeAnimation = ligne.DureeAnimation;
    o.fFinAnimation = ligne.FinAnimation;
    return o;
}

// A row has no FinAnimation column, so fFinAnimation keeps its default of 0.
TBonusInfo bonus(const catalogue::LigneBonus& ligne) {
    TBonusInfo b;
    b.fX = ligne.X;
    b.fY = ligne.Y;
    b.fZ = ligne.Z;
    b.fTypeBonus = ligne.TypeBonus;
    return b;
}

// The one fill every CreationNiveau shares. Taille and NbNiveau are left alone: no level sets
// them.
void remplir(TNiveauJeu& niveau, const DefinitionNiveau& d) {
    // Must come first, since the rows below are appended: level 2 loaded over level 1 would
    // otherwise hold 10 + 7 obstacles.
    niveau.InitialiserNiveau();
    niveau.fNom = d.Nom;
    niveau.fFinNiveau = d.FinNiveau;
    niveau.fVitesseDefilement = d.VitesseDefilement;
    niveau.fVitesseBalle = d.VitesseBalle;
    niveau.FPositionBalleDepart = d.PositionBalleDepart;
    niveau.FDirectionBalleDepart = d.DirectionBalleDepart;
    niveau.FCouleurLimere = d.CouleurLumiere;
    niveau.FLumiereType = d.TypeLumiere;
    niveau.fNiveau.reserve(d.obstacles.size());
    for (const auto& ligne : d.obstacles) niveau.fNiveau.push_back(obstacle(ligne));
    niveau.fBonusInfo.reserve(d.bonus.size());
    for (const auto& ligne : d.bonus) niveau.fBonusInfo.push_back(bonus(ligne));
}

}  // namespace

void TNiveauJeu::InitialiserNiveau() {
    // Records own nothing, so the order in which they are discarded cannot be observed.
    fNiveau.clear();
    fBonusInfo.clear();
}

void TNiveauJeu::CreationNiveau() {
    remplir(*this, catalogue::niveaux1a5[0]);
}
void TNiveauJeu::CreationNiveau2() {
    remplir(*this, catalogue::niveaux1a5[1]);
}
void TNiveauJeu::CreationNiveau3() {
    remplir(*this, catalogue::niveaux1a5[2]);
}
void TNiveauJeu::CreationNiveau4() {
    remplir(*this, catalogue::niveaux1a5[3]);
}
void TNiveauJeu::CreationNiveau5() {
    remplir(*this, catalogue::niveaux1a5[4]);
}
// The second array starts again at 0, so from here the index is the level number minus 6.
void TNiveauJeu::CreationNiveau6() {
    remplir(*this, catalogue::niveaux6a10[0]);
}
void TNiveauJeu::CreationNiveau7() {
    remplir(*this, catalogue::niveaux6a10[1]);
}
void TNiveauJeu::CreationNiveau8() {
    remplir(*this, catalogue::niveaux6a10[2]);
}
void TNiveauJeu::CreationNiveau9() {
    remplir(*this, catalogue::niveaux6a10[3]);
}
void TNiveauJeu::CreationNiveau10() {
    remplir(*this, catalogue::niveaux6a10[4]);
}

bool remplirNiveau(TNiveauJeu& niveau, int numero) {
    switch (numero) {
        case 1:
            niveau.CreationNiveau();
            return true;
        case 2:
            niveau.CreationNiveau2();
            return true;
        case 3:
            niveau.CreationNiveau3();
            return true;
        case 4:
            niveau.CreationNiveau4();
            return true;
        case 5:
            niveau.CreationNiveau5();
            return true;
        case 6:
            niveau.CreationNiveau6();
            return true;
        case 7:
            niveau.CreationNiveau7();
            return true;
        case 8:
            niveau.CreationNiveau8();
            return true;
        case 9:
            niveau.CreationNiveau9();
            return true;
        case 10:
            niveau.CreationNiveau10();
            return true;
        default:
            // Numbers such as 0 or 11 end here before any operation has run, so the caller's level
            // is still intact.
            return false;
    }
}

const char* nomEtatJeu(TEtatJeu jeu) {
    switch (jeu) {
        case ejIntro:
            return "ejIntro";
        case ejJeu:
            return "ejJeu";
        case ejPerdu:
            return "ejPerdu";
        case ejGagne:
            return "ejGagne";
        case ejMenu:
            return "ejMenu";
        case ejFinJeu:
            return "ejFinJeu";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new state lacks its case.
    return "?";
}
