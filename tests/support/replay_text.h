#pragma once

#include <filesystem>
#include <string>

#include "engine/files/gzip.h"
#include "form/replay_file.h"
#include "support/file_text.h"

namespace tubrix_test {

// A replay file's text, from the compressed bytes the game keeps (what `zcat` shows a player);
// empty when it cannot be read.
inline std::string texteDuRejeu(const std::filesystem::path& fichier) {
    return engine::gunzipped(texteDe(fichier), rejeu::kTexteMax).bytes;
}

}  // namespace tubrix_test
