// The player's settings as they meet them: what they set in one run is in force in the next,
// and a settings file that cannot be used starts the game at once with the defaults, says so
// in the banner, and loses nothing.

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "files/files_fixture.h"
#include "form_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::ui::Key;
using tubrix_test::contenu;
using tubrix_test::ecrireFichier;

class Reglages : public tubrix_test::FormeMontree {
  protected:
    fs::path dossier() const { return documents.chemin() / "config" / "tubrix"; }
    fs::path fichier() const { return dossier() / "tubrix.conf"; }
    // The next start of the game, on what the settings file now holds.
    std::unique_ptr<TfPrincipale> demarrer() {
        avertissements.clear();
        volumes.clear();
        OptionsFormulaire o = options();
        o.reglages = fichier();
        return std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                              std::move(o));
    }
    static void appuyer(TfPrincipale& f, Key k) { f.vue.keyDown(k, false); }
};

TEST_F(Reglages, MuteAndVolumeSetInOneRunAreInForceInTheNext) {
    auto f = demarrer();
    EXPECT_TRUE(volumes.empty()) << "no file: heard at full volume, as always";
    appuyer(*f, Key::M);
    EXPECT_NE(contenu(fichier()).find("muet=oui\n"), std::string::npos) << contenu(fichier());

    f = demarrer();
    EXPECT_TRUE(f->sonCoupe());
    EXPECT_EQ(volumes, (std::vector<Volume>{{0, 0}})) << "silent from the first sound";
    EXPECT_TRUE(avertissements.empty());

    // The volume as the player set it, heard once sound is on again.
    std::string texte = contenu(fichier());
    texte.replace(texte.find("volume=100"), 10, "volume=40");
    ecrireFichier(fichier(), texte);
    f = demarrer();
    appuyer(*f, Key::M);
    EXPECT_EQ(volumes.back().niveau, 0.4f);
    f = demarrer();
    EXPECT_FALSE(f->sonCoupe());
    EXPECT_EQ(volumes, (std::vector<Volume>{{0.4f, 0}}));
}

// What another copy of the game (or the player, in an editor) wrote meanwhile stays: only what
// this game changed goes over it.
TEST_F(Reglages, AChangeKeepsWhatWasWrittenMeanwhile) {
    auto f = demarrer();
    fs::create_directories(dossier());
    ecrireFichier(fichier(), "# à moi\nvolume=30\ncle_future=7\n");
    appuyer(*f, Key::M);
    const std::string texte = contenu(fichier());
    for (const char* ligne : {"# à moi\n", "volume=30\n", "cle_future=7\n", "muet=oui\n"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << " in " << texte;
}

TEST_F(Reglages, AFileThatCannotBeUsedStartsWithTheDefaultsAndSaysSoOnce) {
    struct Cas {
        const char* quoi;
        std::function<void(const fs::path&)> poser;
        bool remplace;  // replaced at the first change, the old one kept aside whole
    };
    const auto ecrit = [](std::string octets) {
        return [octets](const fs::path& f) { ecrireFichier(f, octets); };
    };
    std::string enorme = "muet=oui\n";
    while (enorme.size() <= reglages::kTailleMax) enorme += "# bavard\n";
    const Cas cas[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
        {"a link to an endless device",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("ailleurs", f); }, false},
        {"a huge file", ecrit(enorme), true},
        {"binary bytes", ecrit(std::string("muet=oui\n\0\x01\xFF\xFE", 13)), true},
        {"a value out of range", ecrit("muet=oui\nvolume=400\n"), true},
    };
    for (const Cas& c : cas) {
        fs::remove_all(dossier());
        fs::create_directories(dossier());
        c.poser(fichier());
        const std::string avant = fs::is_regular_file(fichier()) ? contenu(fichier()) : "";
        auto f = demarrer();
        ASSERT_EQ(avertissements.size(), 1u) << c.quoi;
        EXPECT_NE(avertissements[0].find("réglages"), std::string::npos) << c.quoi;
        f->vue.setSize(640, 360);
        EXPECT_EQ(f->bandeau->texte().text(), avertissements[0]) << c.quoi << ": in the banner";
        const bool muetLu = c.remplace && std::string(c.quoi) != "a huge file";
        EXPECT_EQ(f->sonCoupe(), muetLu) << c.quoi << ": the lines that read still count";

        appuyer(*f, Key::M);
        if (c.remplace) {
            EXPECT_EQ(contenu(dossier() / "tubrix.conf.illisible"), avant) << c.quoi;
            EXPECT_TRUE(reglages::lireFichier(fichier()).fautes.empty()) << c.quoi;
        } else {
            EXPECT_FALSE(fs::exists(dossier() / "tubrix.conf.illisible")) << c.quoi;
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(fichier()))) << c.quoi;
        }
    }
}

TEST_F(Reglages, ALinkedSettingsFileStaysALink) {
    fs::create_directories(dossier());
    fs::create_directories(documents.chemin() / "dotfiles");
    const fs::path cible = documents.chemin() / "dotfiles" / "tubrix.conf";
    ecrireFichier(cible, "volume=60\n");
    fs::create_symlink(cible, fichier());
    auto f = demarrer();
    appuyer(*f, Key::M);
    EXPECT_TRUE(fs::is_symlink(fichier()));
    EXPECT_NE(contenu(cible).find("muet=oui"), std::string::npos);
    EXPECT_NE(contenu(cible).find("volume=60"), std::string::npos);
}

// Without acceleration the keys keep today's pace; without the glide back, the paddle stays
// where the keys left it, while a drag still ends with the glide.
TEST_F(Reglages, TheKeyboardPaddleFeelsAsThePlayerChose) {
    fs::create_directories(dossier());
    ecrireFichier(fichier(), "acceleration=non\nretour_au_centre=non\n");
    auto f = demarrer();
    engine::ManualClock horloge;
    const auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) engine::runNextTimerEvent(horloge, f->minuterie(), f->vue);
    };
    f->affichage3DClick();
    tick(1);
    f->Button1->click();
    while (f->aniTransition->running()) tick(1);
    appuyer(*f, Key::Right);
    tick(10);
    EXPECT_NEAR(f->raquetteJoueur->position().x, 0.4f, 1e-4) << "0.04 a tick, all along";
    f->vue.keyUp(Key::Right);
    tick(25);
    EXPECT_NEAR(f->raquetteJoueur->position().x, 0.4f, 1e-4) << "left where the keys put it";
    f->raquetteJoueurMouseUp(*f->raquetteJoueur, {});
    tick(25);
    EXPECT_EQ(f->raquetteJoueur->position().x, 0) << "a drag's release glides it back";
}

}  // namespace
