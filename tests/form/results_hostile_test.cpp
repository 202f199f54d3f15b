// What sits at the results file's name cannot hang the game, flood its memory, lose the
// player's results or make a save write where it should not; the player is told, in the game.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/files_fixture.h"
#include "form_fixture.h"

namespace {

namespace fs = std::filesystem;
using tubrix_test::contenu;
using tubrix_test::ecrireFichier;
using tubrix_test::FormeMontree;
using tubrix_test::temporaires;

class FichierHostile : public FormeMontree {
  protected:
    fs::path dossier() const { return documents.chemin(); }
    fs::path fichier() const { return dossier() / "tubrix.txt"; }
    // The next start of the game, on what the folder now holds.
    std::unique_ptr<TfPrincipale> demarrer() {
        avertissements.clear();
        return std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                              options());
    }
    static void gagner(TfPrincipale& f, int n, int rebonds) {
        f.jeu = ejGagne;
        f.numNiveau = n;
        f.nbRebond = rebonds;
        f.aniPrincipale->start();
    }
    bool averti(const std::string& mot) const {
        for (const std::string& a : avertissements)
            if (a.find(mot) != std::string::npos) return true;
        return false;
    }
};

// The most "7" lines a rewrite keeps: each "7\r\n", leaving room for the game's own counts.
constexpr std::size_t kLignesGardees =
    (resultats::kTailleMax - resultats::kPlaceDesComptes) / std::string_view("7\r\n").size();

std::string lignesDeSept(std::size_t n, std::string_view fin) {
    std::string texte;
    for (std::size_t i = 0; i < n; ++i) (texte += '7') += fin;
    return texte;
}

// Over a megabyte of "7" lines: read up to the limit, told, and copied aside whole before the
// first rewrite, even with a link planted at the copy's usual name.
TEST_F(FichierHostile, ALargeFileIsReadUpToTheLimitAndKeptWholeBesideAPlantedLink) {
    const std::string gros = lignesDeSept((1u << 20) / 3 + 1, "\r\n");
    ecrireFichier(fichier(), gros);
    ecrireFichier(dossier() / ".profile", "export PATH");
    fs::create_symlink(dossier() / ".profile", dossier() / "tubrix.txt.illisible");
    auto f = demarrer();
    EXPECT_EQ(f->Statistiques->size(), kLignesGardees) << "the lines a rewrite keeps";
    EXPECT_TRUE(averti("1 Mio"));
    gagner(*f, 1, 2);
    EXPECT_EQ(contenu(dossier() / ".profile"), "export PATH");
    EXPECT_EQ(contenu(dossier() / "tubrix.txt.illisible.2"), gros);
    EXPECT_TRUE(contenu(fichier()).starts_with("2\r\n7\r\n"));
    EXPECT_TRUE(averti("tubrix.txt.illisible.2"));
}

// Under a megabyte with LF line ends, a file grew by half when the game rewrote it with CR LF,
// and the next start cut it. What a rewrite keeps is sized by what it writes: the game's own
// file is read whole at every start after, however many records follow.
TEST_F(FichierHostile, TheGamesOwnRewriteOfALongFileIsReadWholeAtEveryStartAfter) {
    const std::string lf = lignesDeSept(1'048'060 / 2, "\n");
    ecrireFichier(fichier(), lf);
    auto f = demarrer();
    EXPECT_EQ(f->Statistiques->size(), kLignesGardees);
    EXPECT_TRUE(averti("1 Mio"));
    gagner(*f, 1, 2);
    EXPECT_EQ(contenu(dossier() / "tubrix.txt.illisible"), lf);
    const std::string reecrit = contenu(fichier());
    EXPECT_LE(reecrit.size(), resultats::kTailleMax);

    for (int niveau = 2; niveau <= 3; ++niveau) {
        f = demarrer();
        EXPECT_TRUE(avertissements.empty()) << avertissements.front();
        EXPECT_EQ(f->Statistiques->size(), kLignesGardees);
        gagner(*f, niveau, 3);
        EXPECT_EQ(contenu(fichier()).size(), reecrit.size()) << "nothing cut at level " << niveau;
    }
    EXPECT_FALSE(fs::exists(dossier() / "tubrix.txt.illisible.2")) << "nothing more set aside";

    // The cap exactly: one line more than a rewrite keeps is one too many.
    ecrireFichier(fichier(), lignesDeSept(kLignesGardees + 1, "\r\n"));
    f = demarrer();
    EXPECT_EQ(f->Statistiques->size(), kLignesGardees);
    EXPECT_TRUE(averti("1 Mio"));
}

// A results file saved as UTF-16 by an editor that left out the mark used to read as a few
// lines full of NULs, each an unlocked level.
TEST_F(FichierHostile, UnmarkedUtf16IsReadAsSuchKeptAsideAndWrittenBackWithItsMark) {
    const std::string sansMarque(
        "7\0\r\0\n\0"
        "9\0\r\0\n\0",
        12);
    ecrireFichier(fichier(), sansMarque);
    auto f = demarrer();
    EXPECT_EQ(*f->Statistiques, (std::vector<std::string>{"7", "9"}));
    EXPECT_TRUE(averti("UTF-16"));
    gagner(*f, 1, 2);
    EXPECT_EQ(contenu(dossier() / "tubrix.txt.illisible"), sansMarque);
    EXPECT_EQ(contenu(fichier()), std::string("\xFF\xFE"
                                              "2\0\r\0\n\0"
                                              "9\0\r\0\n\0",
                                              14));
    f = demarrer();
    EXPECT_TRUE(avertissements.empty());
    EXPECT_EQ(*f->Statistiques, (std::vector<std::string>{"2", "9"}));
}

TEST_F(FichierHostile, AFifoOrAnEndlessDeviceIsNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(fichier().c_str(), 0600), 0);
    auto f = demarrer();  // used to wait forever for a writer
    EXPECT_TRUE(f->Statistiques->empty());
    EXPECT_TRUE(averti("pas un fichier ordinaire"));
    gagner(*f, 1, 3);
    EXPECT_EQ(*f->Statistiques, std::vector<std::string>{"3"}) << "kept in memory";
    EXPECT_TRUE(fs::is_fifo(fichier()));
    f.reset();

    fs::remove(fichier());
    fs::create_symlink("/dev/zero", fichier());
    f = demarrer();  // used to grow until out of memory
    EXPECT_TRUE(f->Statistiques->empty());
    gagner(*f, 1, 3);
    EXPECT_TRUE(fs::is_symlink(fichier()));
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

// A file that fails part-way (the process's own memory stands for a failing disk) used to end
// the game with a raw error; it now starts, tells, and never replaces what it could not copy.
TEST_F(FichierHostile, AReadErrorStartsTheGameAndTheFileIsNotReplaced) {
    fs::create_symlink("/proc/self/mem", fichier());
    auto f = demarrer();
    EXPECT_TRUE(f->Statistiques->empty());
    EXPECT_TRUE(averti("n'a pas pu être lu en entier (erreur du disque)"));
    gagner(*f, 1, 3);
    EXPECT_TRUE(fs::is_symlink(fichier()));
    EXPECT_TRUE(averti("n'a pas pu être copié à côté"));
    EXPECT_FALSE(fs::exists(dossier() / "tubrix.txt.illisible"));
}

TEST_F(FichierHostile, ALinkedFileStaysALinkAndKeepsItsMode) {
    fs::create_directories(dossier() / "sync");
    const fs::path vrai = dossier() / "sync" / "scores.txt";
    ecrireFichier(vrai, "12\n30\n");
    fs::permissions(vrai, fs::perms(0640));
    fs::create_symlink(vrai, fichier());
    auto f = demarrer();
    gagner(*f, 2, 20);
    EXPECT_TRUE(fs::is_symlink(fichier()));
    EXPECT_EQ(contenu(vrai), "12\r\n20\r\n");
    EXPECT_EQ(tubrix_test::permissions(vrai), 0640u);

    fs::remove(vrai);
    f = demarrer();
    EXPECT_TRUE(averti("lien vers un fichier qui n'existe pas"));
    gagner(*f, 1, 4);
    EXPECT_FALSE(fs::exists(vrai)) << "nothing written through a link to nothing";
    EXPECT_EQ(avertissements.size(), 1u) << "told once";
}

TEST_F(FichierHostile, TheNextStartRemovesWhatAKilledSaveLeft) {
    if (!tubrix_test::gardeLesMarques(dossier())) GTEST_SKIP() << "no extended attributes here";
    const std::vector<fs::path> laisses = tubrix_test::tuerUneSauvegarde(fichier());
    ASSERT_FALSE(laisses.empty()) << "no kill landed between the create and the rename";
    // The next start, some minutes later.
    for (const fs::path& t : laisses)
        fs::last_write_time(t, fs::last_write_time(t) - std::chrono::minutes(5));
    auto f = demarrer();
    EXPECT_TRUE(temporaires(fichier()).empty());
}

// Files the player named like the results file, beside it and beside a link's target, stay
// through a start however old they are.
TEST_F(FichierHostile, AStartLeavesEveryFileThePlayerNamedLikeTheResults) {
    fs::create_directories(dossier() / "sync");
    ecrireFichier(dossier() / "sync" / "tubrix.txt", "12\r\n");
    std::vector<fs::path> aGarder;
    for (const char* nom : {"tubrix.txt.backup", "tubrix.txt.2024ok", "tubrix.txt.SAUVEG",
                            "tubrix.txt.old", "tubrix.txt.illisible"})
        for (const fs::path& ici : {dossier(), dossier() / "sync"}) aGarder.push_back(ici / nom);
    for (const fs::path& p : aGarder) {
        ecrireFichier(p, "7\r\n");
        fs::last_write_time(p, fs::last_write_time(p) - std::chrono::hours(24));
    }
    auto f = demarrer();
    fs::create_symlink(dossier() / "sync" / "tubrix.txt", fichier());
    f = demarrer();
    for (const fs::path& p : aGarder) EXPECT_TRUE(fs::exists(p)) << p << " was removed";
}

// The desktop's list of the user's folders replaced by a FIFO no one writes to, or a link to a
// device without end: the game starts at once, with its results in ~/Documents, and says why.
TEST_F(FichierHostile, AnUnreadableListOfTheUsersFoldersStartsTheGameWithAWarning) {
    const fs::path config = dossier() / ".config";
    // The game's own environment, given to it: the process's stays as it is.
    const std::string home = dossier().string(), xdg = config.string();
    for (const bool tube : {true, false}) {
        fs::remove_all(config);
        fs::create_directories(config);
        if (tube)
            ASSERT_EQ(::mkfifo((config / "user-dirs.dirs").c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", config / "user-dirs.dirs");
        avertissements.clear();
        OptionsFormulaire o = options(SansDossier);
        o.environnement = [&](const char* nom) -> const char* {
            const std::string_view n = nom;
            return n == "HOME" ? home.c_str() : n == "XDG_CONFIG_HOME" ? xdg.c_str() : nullptr;
        };
        TfPrincipale f(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), std::move(o));
        EXPECT_EQ(f.nomFichierStat, (dossier() / "Documents" / "tubrix.txt").string());
        EXPECT_TRUE(averti("user-dirs.dirs")) << (tube ? "FIFO" : "/dev/zero");
        EXPECT_TRUE(averti("pas un fichier ordinaire"));
    }
}

// What stands at the results file's name is told in words, and only what the game will do.
TEST_F(FichierHostile, ALinkLoopAndASocketAreToldInWordsAndLeftAsTheyAre) {
    struct Cas {
        const char* what;
        std::function<void()> poser;
        const char* mots;
    };
    const Cas cas[] = {
        {"a link loop",
         [&] {
             fs::create_symlink(dossier() / "b", fichier());
             fs::create_symlink(fichier(), dossier() / "b");
         },
         "tournent en rond"},
        {"a socket",
         [&] {
             // Bound at a short name (a socket's path has a small limit), then moved in.
             char court[] = "/tmp/tbxXXXXXX";
             ASSERT_NE(::mkdtemp(court), nullptr);
             const std::string nom = std::string(court) + "/s";
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un adresse{};
             adresse.sun_family = AF_UNIX;
             nom.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
             ::close(s);
             fs::rename(nom, fichier());
             fs::remove(court);
         },
         "pas un fichier ordinaire"},
    };
    for (const Cas& c : cas) {
        fs::remove_all(dossier());
        fs::create_directories(dossier());
        c.poser();
        auto f = demarrer();
        gagner(*f, 1, 7);
        EXPECT_TRUE(averti(c.mots)) << c.what;
        EXPECT_FALSE(averti("n°")) << c.what << ": a number, not words";
        EXPECT_FALSE(averti("sera d'abord copié")) << c.what << ": no copy can be made";
        std::error_code e;
        EXPECT_FALSE(fs::is_regular_file(fichier(), e)) << c.what << " replaced";
    }
}

// The documents folder is shared and sticky, as /tmp is; another user plants the results
// file's name as a link to a file of the player's, before the start or during play. The link
// is neither read nor written through, the player's file stays as it was, and the banner says
// why. (Planting a link as another user takes root.)
TEST_F(FichierHostile, ALinkAnotherUserPlantedInASharedFolderIsNeverFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a link another user owns takes root";
    const uid_t autre = 54321;
    fs::permissions(dossier(), fs::perms(01777));
    const fs::path aMoi = dossier().parent_path() / (dossier().filename().string() + "-profil");
    struct Efface {
        fs::path p;
        ~Efface() { fs::remove(p); }
    } efface{aMoi};
    const auto planter = [&] {
        fs::remove(fichier());
        fs::create_symlink(aMoi, fichier());
        ASSERT_EQ(::lchown(fichier().c_str(), autre, autre), 0);
    };
    for (const bool avantLeDebut : {true, false}) {
        ecrireFichier(aMoi, "export PATH\n");
        fs::remove(fichier());
        if (avantLeDebut) planter();
        auto f = demarrer();
        if (!avantLeDebut) planter();
        gagner(*f, 1, 7);
        const char* quand = avantLeDebut ? "planted before the start" : "planted during play";
        EXPECT_EQ(contenu(aMoi), "export PATH\n") << quand;
        EXPECT_TRUE(fs::is_symlink(fichier())) << quand;
        EXPECT_TRUE(averti("posé par un autre utilisateur")) << quand;
        EXPECT_EQ(*f->Statistiques, std::vector<std::string>{"7"}) << quand << ": kept in memory";
    }
    // The player's own link in the same folder still leads to their file.
    fs::remove(fichier());
    ecrireFichier(aMoi, "12\r\n");
    fs::create_symlink(aMoi, fichier());
    auto f = demarrer();
    gagner(*f, 1, 7);
    EXPECT_EQ(contenu(aMoi), "7\r\n");
}

TEST_F(FichierHostile, TheWarningShowsInABannerThatOkDismissesAndTheNextFollows) {
    ASSERT_EQ(::mkfifo(fichier().c_str(), 0600), 0);
    ecrireFichier(dossier() / "sans-importance", "");
    auto f = demarrer();
    f->vue.setSize(640, 360);
    BandeauAvertissements& b = *f->bandeau;
    ASSERT_TRUE(b.panneau().visibleInTree());
    EXPECT_EQ(b.texte().text(), avertissements.at(0));
    b.montrer("Un second avis.");
    b.ok().click();
    EXPECT_EQ(b.texte().text(), "Un second avis.");
    b.ok().click();
    EXPECT_FALSE(b.panneau().visibleInTree());
}

// The banner lies above the message panel at any size, so its buttons stay reachable.
TEST_F(FichierHostile, TheBannerNeverCoversTheMessagePanel) {
    form.bandeau->montrer("Avis");
    for (const auto& [l, h] : {std::pair{640, 360}, {800, 500}, {1920, 1080}}) {
        form.vue.setSize(static_cast<float>(l), static_cast<float>(h));
        form.layMessage->setVisible(true);
        const engine::RectF bandeau = form.bandeau->panneau().absoluteRect();
        const engine::RectF panneau = form.panneauMessage->absoluteRect();
        EXPECT_LE(bandeau.y + bandeau.height, panneau.y) << l << " x " << h;
        EXPECT_GT(bandeau.width, 0) << l << " x " << h;
    }
}

}  // namespace
