#pragma once

// The level model: the level being played, its obstacle and bonus records, and the ten
// built-in levels that refill it. Plain data; nothing here knows about the scene.
//
// Every record keeps its fields public under their own names (`fX`, `FNbNiveau`); the accessor
// named after a field without its leading letter (`X()`, `setX()`) is the property the rest of
// the game reads and writes it through.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How many levels the catalogue holds.
inline constexpr std::int32_t kNombreNiveaux = 10;
// The most lives a player holds: a game starts with them, and a life bonus adds none beyond.
inline constexpr std::int32_t kViesMax = 5;

// Game state. Declared here because the level model is the one module below the form.
enum TEtatJeu : std::uint8_t { ejIntro, ejJeu, ejPerdu, ejGagne, ejMenu, ejFinJeu };
inline constexpr std::size_t kNombreEtatsJeu = ejFinJeu + 1;  // for tables by state
// Its name as written here ("ejMenu"), for the tools that report the game's state.
const char* nomEtatJeu(TEtatJeu jeu);

// Kind of bonus: enlarge the paddle, shrink the paddle, one more life.
enum TBonus : std::uint8_t { bAgrandir, bReduire, bVie };
inline constexpr std::size_t kNombreBonus = bVie + 1;  // for tables by kind

// Obstacle motion: none, along x, along y.
enum TAnimationObstacle : std::uint8_t { aoAucune, aoHorizontal, aoVertical };

// Type given to the level light; same values in the same order as the engine's light types.
// Scoped because its value names carry no prefix of their own.
enum class TLightType : std::uint8_t { Directional, Point, Spot };

// The staging and the results derive numbers from these ordinals (a bonus's model is picked by
// its kind, a level's light type is handed on as a number), so their order is binding.
static_assert(ejIntro == 0 && ejJeu == 1 && ejPerdu == 2 && ejGagne == 3 && ejMenu == 4 &&
              ejFinJeu == 5);
static_assert(bAgrandir == 0 && bReduire == 1 && bVie == 2);
static_assert(aoAucune == 0 && aoHorizontal == 1 && aoVertical == 2);
static_assert(static_cast<int>(TLightType::Directional) == 0 &&
              static_cast<int>(TLightType::Point) == 1 && static_cast<int>(TLightType::Spot) == 2);
static_assert(sizeof(TEtatJeu) == 1 && sizeof(TBonus) == 1);
static_assert(sizeof(TAnimationObstacle) == 1 && sizeof(TLightType) == 1);

// A point or vector in the tunnel's frame (x right, y down, z along the tunnel).
struct TPoint3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const TPoint3D&) const = default;
};

// One obstacle block. X, Y, Z are its centre; Largeur, Hauteur and Profondeur its full sizes
// along x, y and z. A moving block sweeps its x (aoHorizontal) or y (aoVertical) from its
// start value to FinAnimation, an absolute coordinate, in DureeAnimation seconds and back.
class TObstacle {
  public:
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    float fFinAnimation = 0.0f;
    float fLargeur = 0.0f;
    float fHauteur = 0.0f;
    float fProfondeur = 0.0f;
    float fDureeAnimation = 0.0f;
    TAnimationObstacle fAnimation = aoAucune;

    float X() const { return fX; }
    void setX(float valeur) { fX = valeur; }
    float Y() const { return fY; }
    void setY(float valeur) { fY = valeur; }
    float Z() const { return fZ; }
    void setZ(float valeur) { fZ = valeur; }
    float FinAnimation() const { return fFinAnimation; }
    void setFinAnimation(float valeur) { fFinAnimation = valeur; }
    float Largeur() const { return fLargeur; }
    void setLargeur(float valeur) { fLargeur = valeur; }
    float Hauteur() const { return fHauteur; }
    void setHauteur(float valeur) { fHauteur = valeur; }
    float Profondeur() const { return fProfondeur; }
    void setProfondeur(float valeur) { fProfondeur = valeur; }
    float DureeAnimation() const { return fDureeAnimation; }
    void setDureeAnimation(float valeur) { fDureeAnimation = valeur; }
    TAnimationObstacle Animation() const { return fAnimation; }
    void setAnimation(TAnimationObstacle valeur) { fAnimation = valeur; }

    bool operator==(const TObstacle&) const = default;
};

// One bonus cube at (X, Y, Z). Its size on screen is the staging's, the same for every bonus.
class TBonusInfo {
  public:
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    float fFinAnimation = 0.0f;  // kept for the record's shape; no level sets it, nothing reads it
    TBonus fTypeBonus = bAgrandir;

    float X() const { return fX; }
    void setX(float valeur) { fX = valeur; }
    float Y() const { return fY; }
    void setY(float valeur) { fY = valeur; }
    float Z() const { return fZ; }
    void setZ(float valeur) { fZ = valeur; }
    TBonus TypeBonus() const { return fTypeBonus; }
    void setTypeBonus(TBonus valeur) { fTypeBonus = valeur; }

    bool operator==(const TBonusInfo&) const = default;
};

// The level tables set only what differs from a new record: every other field, in these and
// in a bonus's unused FinAnimation, stays as a new record has it.
static_assert(TObstacle{} == TObstacle{0, 0, 0, 0, 0, 0, 0, 0, aoAucune});
static_assert(TBonusInfo{} == TBonusInfo{0, 0, 0, 0, bAgrandir});

// The level being played. The form keeps one for the whole run and refills it in place with
// one of the CreationNiveau operations at every level start; a new one is a valid empty level.
class TNiveauJeu {
  public:
    std::string fNom;                 // UTF-8, level number first: "1 - Echauffement..."
    float fTaille = 0.0f;             // kept for the record's shape; no level sets it
    float fFinNiveau = 0.0f;          // the level is won once the player group's z exceeds it
    float fVitesseDefilement = 0.0f;  // player group's advance along +z per frame tick
    float fVitesseBalle = 0.0f;       // ball's travel per frame tick along its direction
    TPoint3D FPositionBalleDepart;
    TPoint3D FDirectionBalleDepart;             // need not be of unit length
    std::int32_t FNbNiveau = kNombreNiveaux;    // levels are numbered 1 to this
    std::uint32_t FCouleurLimere = 0x00000000;  // alpha-RGB; the spelling is the game's own
    TLightType FLumiereType = TLightType::Directional;
    std::vector<TObstacle> fNiveau;      // the obstacles, in staging order
    std::vector<TBonusInfo> fBonusInfo;  // the bonuses, in staging order

    const std::string& Nom() const { return fNom; }
    void setNom(std::string valeur) { fNom = std::move(valeur); }
    float Taille() const { return fTaille; }
    void setTaille(float valeur) { fTaille = valeur; }
    float FinNiveau() const { return fFinNiveau; }
    void setFinNiveau(float valeur) { fFinNiveau = valeur; }
    float VitesseDefilement() const { return fVitesseDefilement; }
    void setVitesseDefilement(float valeur) { fVitesseDefilement = valeur; }
    float VitesseBalle() const { return fVitesseBalle; }
    void setVitesseBalle(float valeur) { fVitesseBalle = valeur; }
    TPoint3D PositionBalleDepart() const { return FPositionBalleDepart; }
    void setPositionBalleDepart(TPoint3D valeur) { FPositionBalleDepart = valeur; }
    TPoint3D DirectionBalleDepart() const { return FDirectionBalleDepart; }
    void setDirectionBalleDepart(TPoint3D valeur) { FDirectionBalleDepart = valeur; }
    std::int32_t NbNiveau() const { return FNbNiveau; }
    void setNbNiveau(std::int32_t valeur) { FNbNiveau = valeur; }
    std::uint32_t CouleurLumiere() const { return FCouleurLimere; }
    void setCouleurLumiere(std::uint32_t valeur) { FCouleurLimere = valeur; }
    TLightType TypeLumiere() const { return FLumiereType; }
    void setTypeLumiere(TLightType valeur) { FLumiereType = valeur; }

    // Discards every obstacle and bonus; every other field keeps its value.
    void InitialiserNiveau();

    // Each empties the level, then fills it with one built-in level: all eight level values and
    // the records in their fixed order. The result never depends on what the level held before.
    void CreationNiveau();  // level 1
    void CreationNiveau2();
    void CreationNiveau3();
    void CreationNiveau4();
    void CreationNiveau5();
    void CreationNiveau6();
    void CreationNiveau7();
    void CreationNiveau8();
    void CreationNiveau9();
    void CreationNiveau10();

    bool operator==(const TNiveauJeu&) const = default;
};

// Fills `niveau` with built-in level `numero` through its CreationNiveau operation. Any other
// number fills nothing, leaves `niveau` as it is and answers false.
bool remplirNiveau(TNiveauJeu& niveau, int numero);
