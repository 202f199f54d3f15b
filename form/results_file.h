#pragma once

// The results file: one entry per line, read whatever its line ends and encoding, written
// whole with CR LF line ends in the encoding it came in.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/text_encoding.h"

namespace resultats {

struct Lecture {
    std::vector<std::string> entrees;
    engine::TextEncoding encodage = engine::TextEncoding::System;
    // Empty when the whole file was read; otherwise why not, for the player.
    std::string probleme;
};

// The bytes of a results file as entries; nothing validated or parsed.
Lecture lire(std::string_view octets, const std::string& codeset);
// Reads the file at `fichier`, which exists; a file that cannot be read gives a problem and no
// entries.
Lecture lireFichier(const std::filesystem::path& fichier, const std::string& codeset);
// The entries as the file holds them: every line ending CR LF.
std::string ecrire(const std::vector<std::string>& entrees, engine::TextEncoding encodage,
                   const std::string& codeset);
// An entry read as a decimal 32-bit signed integer; anything else counts as 0.
std::int32_t commeNombre(const std::string& entree);

}  // namespace resultats
