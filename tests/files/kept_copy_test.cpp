// Keeping a damaged results file aside: never through a planted link, never over an earlier
// copy, never a truncated copy.

#include "engine/files/kept_copy.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <iterator>

#include "engine/files/atomic_file.h"
#include "files_fixture.h"

namespace {

using tubrix_test::contenu;
using tubrix_test::DossierDeTest;
using tubrix_test::ecrireFichier;
using CopieDeCote = DossierDeTest;
namespace fs = std::filesystem;

// Another user of a shared folder plants a link at the copy's name, to a file of the player's:
// a copy made by following it would overwrite that file.
TEST_F(CopieDeCote, ALinkPlantedAtTheNameIsNeitherFollowedNorReplaced) {
    ecrireFichier(dossier / "tubrix.txt", "abimé");
    ecrireFichier(dossier / ".profile", "export PATH");
    fs::create_symlink(dossier / ".profile", dossier / "tubrix.txt.illisible");
    const fs::path copie =
        engine::keepCopyAside(dossier / "tubrix.txt", dossier / "tubrix.txt.illisible");
    EXPECT_EQ(copie, dossier / "tubrix.txt.illisible.2");
    EXPECT_EQ(contenu(copie), "abimé");
    EXPECT_EQ(tubrix_test::permissions(copie), 0600u);
    EXPECT_EQ(contenu(dossier / ".profile"), "export PATH");
    EXPECT_TRUE(fs::is_symlink(dossier / "tubrix.txt.illisible"));
}

TEST_F(CopieDeCote, EachDamagedFileGetsACopyOfItsOwn) {
    const fs::path base = dossier / "tubrix.txt.illisible";
    for (const char* octets : {"un", "deux", "trois"}) {
        ecrireFichier(dossier / "tubrix.txt", octets);
        engine::keepCopyAside(dossier / "tubrix.txt", base);
    }
    EXPECT_EQ(contenu(base), "un");
    EXPECT_EQ(contenu(base.string() + ".2"), "deux");
    EXPECT_EQ(contenu(base.string() + ".3"), "trois");
}

// A file size limit stands for a full disk: the write stops part-way.
TEST_F(CopieDeCote, ACopyThatCannotBeWrittenWholeIsRemoved) {
    ecrireFichier(dossier / "tubrix.txt", std::string(100'000, '7'));
    struct rlimit avant {};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit petite = avant;
    petite.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &petite);
    EXPECT_THROW(engine::keepCopyAside(dossier / "tubrix.txt", dossier / "tubrix.txt.illisible"),
                 engine::FileError);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_FALSE(fs::exists(dossier / "tubrix.txt.illisible"));
    EXPECT_EQ(contenu(dossier / "tubrix.txt").size(), 100'000u);
}

// A copy killed part-way leaves no copy under a kept name: what the kill left is a save's
// temporary file, which the next start clears away.
TEST_F(CopieDeCote, ACopyKilledPartWayLeavesNoCopyThatLooksWhole) {
    const std::string octets(4 << 20, 'x');
    ecrireFichier(dossier / "tubrix.txt", octets);
    const fs::path base = dossier / "tubrix.txt.illisible";
    bool tue = false;
    // Anything new beside the file: a temporary file, or a copy under a kept name.
    const auto fichiers = [&] {
        return std::distance(fs::directory_iterator(dossier), fs::directory_iterator());
    };
    for (int essai = 0; essai < 50 && !tue; ++essai) {
        const auto avant = fichiers();
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            try {
                engine::keepCopyAside(dossier / "tubrix.txt", base);
            } catch (...) {
            }
            ::_exit(0);
        }
        bool fini = false;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!tue && !fini && std::chrono::steady_clock::now() < limite) {
            tue = fichiers() > avant;
            fini = ::waitpid(enfant, nullptr, WNOHANG) == enfant;
        }
        if (!fini) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, nullptr, 0);
        }
    }
    ASSERT_TRUE(tue) << "no kill landed mid-copy";
    for (const auto& e : fs::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        if (nom.starts_with("tubrix.txt.illisible")) {
            EXPECT_EQ(fs::file_size(e.path()), octets.size()) << nom << " is cut short";
        }
    }
}

}  // namespace
