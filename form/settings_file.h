#pragma once

// The settings file, tubrix.conf: plain `key=value` lines a player may read and edit, with
// blank lines and `#` comments. A rewrite gives back every line it does not own as it was (a
// key of a later version, a comment); a line the game cannot make sense of is reported, and
// dropped at the next rewrite once the old file is kept aside.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/files/regular_file.h"

namespace reglages {

// Far more than the settings ever take. A file is used only when it is read whole and its
// rewrite, whatever values it then holds, fits in this: so the game's own file always reads.
inline constexpr std::size_t kTailleMax = 64 * 1024;

// What the player chose; every default keeps the game as it always was.
struct Reglages {
    int volume = 100;  // percent
    bool muet = false;
    // Reopen the window as it was left: off, the game opens at 640 x 360, windowed.
    bool souvenirFenetre = false;
    int largeurFenetre = 640;  // the last windowed size, in window units
    int hauteurFenetre = 360;
    bool pleinEcran = false;
    bool antialiasing = true;  // 4 samples; off, for slow machines
    // The keyboard paddle: speeding up while a direction is held, and gliding back to the
    // centre once the keys are released.
    bool acceleration = true;
    bool retourAuCentre = true;
    bool commandesVues = false;  // the controls hint was shown once
    bool fantome = false;        // the record run raced beside the player's, translucent

    bool operator==(const Reglages&) const = default;
};

struct Lecture {
    Reglages valeurs;
    std::vector<std::string> lignes;  // as the file held them, without their line ends
    // The lines that are not a setting the game knows with a value it accepts, as the player
    // reads them ("ligne 3 : volume=fort"); their settings keep their defaults.
    std::vector<std::string> fautes;
    engine::ReadEnding fin = engine::ReadEnding::Missing;
    int erreur = 0;  // errno, when the file could not be opened or read to its end
};

// The bytes of a settings file; anything unread keeps its default.
Lecture lire(std::string_view octets);
// The file at `fichier`, if it is a regular file that reads whole within kTailleMax; otherwise
// nothing of it, the defaults, and why.
Lecture lireFichier(const std::filesystem::path& fichier);
// `valeurs` as a file: each known key on the line it had in `origine` (or added at the end),
// every other well-formed line as it was, other lines at fault dropped. LF line ends.
std::string ecrire(const Reglages& valeurs, const Lecture& origine);
// Each setting by its key, with its value: a flag or a whole number.
void pourChaque(
    const Reglages& valeurs,
    const std::function<void(std::string_view cle, std::variant<bool, int> valeur)>& faire);
// Each number brought within what the file accepts for it (a window wider than a reading
// would take is kept at the widest).
void borner(Reglages& valeurs);
// `surDisque` with the settings that differ between `avant` and `apres` taken from `apres`:
// what this game changed, over what another may have written meanwhile.
void appliquerChangements(const Reglages& avant, const Reglages& apres, Reglages& surDisque);

}  // namespace reglages
