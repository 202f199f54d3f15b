#pragma once

// A fresh folder for each test, and the small file helpers the cases share.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files/atomic_file.h"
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

// The temporary files of saves of `fichier` that lie beside it.
inline std::vector<fs::path> temporaires(const fs::path& fichier) {
    std::vector<fs::path> trouves;
    for (const auto& e : fs::directory_iterator(fichier.parent_path()))
        if (engine::isSaveTemporary(fichier, e.path())) trouves.push_back(e.path());
    return trouves;
}

// Whether `dossier` keeps user extended attributes, which mark a save's temporary file; where
// it does not (tmpfs before Linux 6.6), the clean-up rightly removes nothing.
inline bool gardeLesMarques(const fs::path& dossier) {
    const fs::path essai = dossier / ".essai-attributs";
    std::ofstream(essai) << "";
    const bool garde = ::setxattr(essai.c_str(), "user.essai", "1", 1, 0) == 0;
    fs::remove(essai);
    return garde;
}

// Kills, mid-save, a child process that saves `fichier` over and over, until a kill leaves a
// temporary file behind, marked as a save's; returns what that kill left (nothing after 50
// tries).
inline std::vector<fs::path> tuerUneSauvegarde(const fs::path& fichier) {
    const std::vector<fs::path> avant = temporaires(fichier);
    const auto nouveaux = [&] {
        std::vector<fs::path> laisses;
        for (const fs::path& t : temporaires(fichier))
            if (std::find(avant.begin(), avant.end(), t) == avant.end() &&
                engine::carriesSaveMark(t))
                laisses.push_back(t);
        return laisses;
    };
    for (int essai = 0; essai < 50; ++essai) {
        const pid_t enfant = ::fork();
        if (enfant < 0) return {};
        if (enfant == 0) {
            try {
                const std::string gros(8 << 20, '7');
                for (;;) engine::replaceFileAtomically(fichier, gros);
            } catch (...) {
            }
            ::_exit(1);
        }
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool fini = false;
        while (nouveaux().empty() && std::chrono::steady_clock::now() < limite && !fini)
            fini = ::waitpid(enfant, nullptr, WNOHANG) == enfant;
        if (!fini) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, nullptr, 0);
        }
        std::vector<fs::path> laisses = nouveaux();
        if (!laisses.empty()) return laisses;
    }
    return {};
}

class DossierDeTest : public testing::Test {
  protected:
    DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.chemin();
};

}  // namespace tubrix_test
