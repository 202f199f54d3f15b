#pragma once

// A fresh folder for each test, and the small file helpers the cases share.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tubrix_test {

namespace fs = std::filesystem;

inline std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void ecrireFichier(const fs::path& f, const std::string& octets) {
    std::ofstream(f, std::ios::binary) << octets;
}

inline mode_t permissions(const fs::path& f) {
    struct stat s {};
    EXPECT_EQ(::stat(f.c_str(), &s), 0) << f;
    return s.st_mode & 07777;
}

// The temporary files saves of `tubrix.txt` created in `dossier`, and did not rename.
inline std::vector<fs::path> temporaires(const fs::path& dossier) {
    std::vector<fs::path> trouves;
    for (const auto& e : fs::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        if (nom.starts_with("tubrix.txt.") && nom.size() == 17) trouves.push_back(e.path());
    }
    return trouves;
}

class DossierDeTest : public testing::Test {
  protected:
    DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.chemin();
};

}  // namespace tubrix_test
