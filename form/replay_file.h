#pragma once

// A level as it was played: how it began and every input the game took, each with the number
// of timer events played before it. The game is deterministic, so these give the same level
// again, bit for bit: a replay is watched, raced and checked by playing it. The file's format
// is in docs/replays.md.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace rejeu {

inline constexpr int kVersionFormat = 3;
// Far more than a level takes, and little enough to read at once: the file as it is kept, and
// its text once inflated, which holds a recorder filled with the longest lines there are.
inline constexpr std::size_t kTailleMax = 4u << 20;
inline constexpr std::size_t kTexteMax = 16u << 20;
inline constexpr std::size_t kEvenementsMax = 100'000;

// How the level began, each through the game's own path: from the menu or the level selection
// (with the dissolve), after a won level's message, or by "Réessayer".
enum class Chemin { Partie, Suivant, Reessayer };

// The paddle gliding back to the centre on one axis, as it stood when the level began (a level
// can begin a moment after the player let go).
struct Glissement {
    float depart = 0.0f;
    float arrivee = 0.0f;
    double duree = 0.0;   // seconds
    double ecoule = 0.0;  // seconds gone
};

// What the game was before that path ran, as far as the level depends on it.
struct Depart {
    Chemin chemin = Chemin::Partie;
    std::int32_t niveau = 1;
    std::uint32_t empreinte = 0;  // empreinteNiveau of the level played
    std::int32_t nbVie = 0;       // before the path: "Réessayer" and the menu give five again
    bool gagne = false;           // "Réessayer" under a won level's message plays it again
    engine::Vec3 raquette{0.0f};  // the paddle where it stood
    engine::Vec3 ancre{0.0f};     // and where a drag holding it began
    std::optional<Glissement> glissementX, glissementY;
    // The player's settings that change how input moves the paddle.
    bool acceleration = true;
    bool retourAuCentre = true;
};

// The paddle's pointer handlers, with where the pointer was in the 3D view. The event they took
// is the ray from the eye through that point, which the game's state at that moment gives again.
struct Pointeur {
    enum class Geste : std::uint8_t { Enfonce, Bouge, Relache };
    Geste geste = Geste::Bouge;
    bool gauche = false;                     // the left button held
    std::uint16_t largeur = 1, hauteur = 1;  // the view's size in pixels
    float x = 0.0f, y = 0.0f;                // in the view's pixels
};
// A direction of the keys pressed or let go (CommandesRaquette::Direction).
struct Direction {
    std::uint8_t direction = 0;
    bool appuye = false;
};
// One axis of the pad's stick.
struct Manette {
    bool horizontal = true;
    float valeur = 0.0f;
};
// Whether a replay can place a pointer there again: a view of 1 to 65535 pixels a side, and a
// place within a million pixels of it (a pointer held outside the window goes a little way
// beyond its edges, never that far).
bool pointeurPossible(int largeur, int hauteur, float x, float y);

// The window lost the player's attention: keys held are let go.
struct AttentionPerdue {};
// A setting changed during the level.
struct Acceleration {
    bool active = true;
};
struct RetourAuCentre {
    bool actif = true;
};

using Entree =
    std::variant<Pointeur, Direction, Manette, AttentionPerdue, Acceleration, RetourAuCentre>;

struct Evenement {
    std::uint32_t avant = 0;  // timer events played since the level began
    Entree entree;
};

enum class Issue { Gagne, Perdu };

struct Fin {
    Issue issue = Issue::Gagne;
    std::uint32_t evenementsMinuterie = 0;  // timer events from the start to the result
    std::int32_t nbRebond = 0;
    std::int32_t nbViePerdue = 0;
    // The game's state (ball, paddle, player group, counts) at each input and at the end,
    // folded into one fingerprint: a replay that plays the same game gives the same trace.
    std::uint32_t trace = 0;
    // Whether the won level's message said "Record !": watched again, it says the same.
    bool record = false;
};

struct Rejeu {
    std::string versionJeu;
    Depart depart;
    std::vector<Evenement> evenements;
    Fin fin;
};

// This game's version, as a replay records it: a replay is played only by the version that
// recorded it.
const char* versionJeu();

// The file's text, before it is compressed.
std::string ecrire(const Rejeu& rejeu);
// A fingerprint (a level's, a trace) as the file writes it: eight lowercase hexadecimal digits.
std::string empreinteEnTexte(std::uint32_t empreinte);

// Reads a file's bytes whole, compressed or as text; never throws. Bytes that are not a replay
// of this format, or one this game cannot play as it was played, give no replay and say why in
// plain words.
struct Lecture {
    Rejeu rejeu;
    std::string erreur;     // empty when read
    bool manquant = false;  // there is no file at all (nor a link)
};
Lecture lire(std::string_view octets);

// Where the replay of level `niveau`'s record is kept: in a folder beside the results file,
// `tubrix-replays/niveau-N.replay`.
std::filesystem::path fichierDuRecord(const std::filesystem::path& fichierResultats,
                                      std::int32_t niveau);

// Reads the replay in `fichier` with the care every file the game reads gets: a FIFO, a device,
// a folder or another user's link is not read, nor more than a replay can hold.
Lecture lireFichier(const std::filesystem::path& fichier);
// Writes `rejeu` to `fichier` so that a crash or a full disk part-way leaves the old file or
// the new one whole. Throws engine::FileError.
void ecrireFichier(const std::filesystem::path& fichier, const Rejeu& rejeu);

}  // namespace rejeu
