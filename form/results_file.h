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

namespace resultats {

// Far more than ten levels' results ever take; a longer file is read only this far.
inline constexpr std::size_t kTailleMax = std::size_t{1} << 20;

struct Lecture {
    // The lines as the file held them, kept so a rewrite gives back every line it did not
    // change byte for byte, even one that does not decode.
    std::vector<engine::TextLine> lignes;
    engine::TextEncoding encodage = engine::TextEncoding::System;
    engine::ReadEnding fin = engine::ReadEnding::Missing;
    int erreur = 0;  // errno, when the file could not be opened or read to its end

    // Entry i as the game shows it.
    std::vector<std::string> entrees() const;
    std::size_t illisibles() const;  // lines that did not decode
};

// The bytes of a results file as lines; nothing validated or parsed.
Lecture lire(std::string_view octets, const std::string& codeset);
// Reads the file at `fichier` if it is a regular file, up to kTailleMax. A read cut short (an
// error part-way, or the limit) keeps only the lines that ended before the cut.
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
