#pragma once

// The results file: one entry per line, read whatever its line ends and encoding, written
// whole with CR LF line ends in the encoding it came in.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/regular_file.h"
#include "engine/files/text_encoding.h"
#include "levels/niveau.h"

namespace resultats {

// Far more than ten levels' results ever take. A longer file is read only this far, and of
// what is read, only the lines whose rewrite (every line ending CR LF, after the mark) fits in
// it with room for the game's own counts: a file the game wrote is always read whole.
inline constexpr std::size_t kTailleMax = std::size_t{1} << 20;
// The most a save adds: a count for each level, each up to 11 characters (a 32-bit number with
// its sign) and a line end, two bytes a character in UTF-16.
inline constexpr std::size_t kPlaceDesComptes = kNombreNiveaux * (11 + 2) * 2;

struct Lecture {
    // The lines as the file held them, kept so a rewrite gives back every line it did not
    // change byte for byte, even one that does not decode.
    std::vector<engine::TextLine> lignes;
    engine::TextEncoding encodage = engine::TextEncoding::System;
    bool sansMarque = false;  // UTF-16 that lost its byte-order mark: a rewrite puts it back
    engine::ReadEnding fin = engine::ReadEnding::Missing;
    int erreur = 0;  // errno, when the file could not be opened or read to its end

    // Entry i as the game shows it.
    std::vector<std::string> entrees() const;
    std::size_t illisibles() const;  // lines that did not decode
};

// The bytes of a results file as lines; nothing validated or parsed.
Lecture lire(std::string_view octets, const std::string& codeset);
// Reads the file at `fichier` if it is a regular file, up to kTailleMax. A read cut short (an
// error part-way, or the limit) keeps only the lines that ended before the cut; a file whose
// rewrite would not fit keeps the lines that do, and reads as TooLarge.
Lecture lireFichier(const std::filesystem::path& fichier, const std::string& codeset);
// The entries as the file holds them, every line ending CR LF, in the encoding `origine` was
// read in: an entry still as it was read is written with the bytes it was read from.
std::string ecrire(const std::vector<std::string>& entrees, const Lecture& origine,
                   const std::string& codeset);
// An entry read as a decimal 32-bit signed integer; anything else counts as 0.
std::int32_t commeNombre(const std::string& entree);

// This game's list merged with what another may have written since: for each level the lower
// of the two counts (as commeNombre reads them; on a tie, the entry on disk, unchanged), and
// beyond the shorter list, the longer one's entries.
std::vector<std::string> fusionner(const std::vector<std::string>& ici,
                                   const std::vector<std::string>& surDisque);

}  // namespace resultats
