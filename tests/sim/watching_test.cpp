// A record run watched again from the records: it plays in the tunnel as it was played, whatever
// the player does meanwhile, ends with the message it showed, and stores nothing. A replay that
// cannot be watched is greyed and told, never played wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sim_fixture.h"
#include "support/file_text.h"
#include "support/replay_text.h"

namespace {

namespace fs = std::filesystem;

using tubrix_test::texteDe;
using tubrix_test::texteDuRejeu;

class Visionnage : public tubrix_test::PartieSimulee {
  protected:
    // Level 1 won by the bot, a first win: its record run is kept. Back to the menu.
    void gagnerLePremierNiveau() {
        executer(
            "click Button1\nautoplay on\nwait 40\nautoplay off\nclick panneauMessage\n"
            "key Escape down\nclick btnAbandonner\nwait 1\n");
        ASSERT_TRUE(fs::exists(rejeuDuRecord(1)));
    }
    // Every file the game keeps in its folder, by name and bytes.
    std::string fichiers() const {
        std::string tout;
        for (const auto& f : fs::recursive_directory_iterator(dossier_.chemin()))
            if (f.is_regular_file()) tout += f.path().string() + "\n" + texteDe(f.path()) + "\n";
        return tout;
    }
};

bool contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
}

// The player drags, clicks and presses the paddle's keys all through the replay: the replay
// holds the paddle, and the run it plays is the one recorded, to its message and its count.
TEST_F(Visionnage, ARecordRunPlaysAsRecordedWhateverThePlayerDoesAndStoresNothing) {
    gagnerLePremierNiveau();
    // The player's own feel for the keys differs from the run's.
    executer("click btnOptions\nclick chkAcceleration\nclick btnRetourOptions\n");
    const std::string avant = fichiers();

    std::string etat = executer("click btnRecords\nclick btnRevoir1\nwait 2\nstate\n");
    ASSERT_TRUE(contient(etat, "\"watching\":true")) << etat;
    EXPECT_TRUE(contient(etat, "\"replayBar\"")) << etat;
    // A bot's drags go for the paddle where it stands, as a player's would.
    executer(
        "autoplay on\nwait 5\nautoplay off\nkey Down down\nwait 3\nkey Down up\n"
        "pad axis leftx 1\nwait 2\npad axis leftx 0\nfocus lost\nwait 1\nfocus gained\n"
        "wait 30\n");
    etat = executer("state\n");
    EXPECT_TRUE(contient(etat, "\"lMessage\":\"Gagné :) Parfait !\\rRecord !\"")) << etat;
    // Played again, the run recorded itself as it was: the same count, end and inputs.
    EXPECT_TRUE(contient(etat,
                         "\"last\":{\"level\":1,\"outcome\":\"gagne\",\"nbRebond\":7,"
                         "\"nbViePerdue\":0,\"timerEvents\":2549,\"inputs\":2548}"))
        << etat;
    const std::string rejoue = texteDuRejeu(rejeuDuRecord(1));
    EXPECT_TRUE(contient(rejoue, "\nissue gagne 2549 7 0 ")) << rejoue.substr(0, 300);

    etat = executer("wait 3\nstate\n");
    EXPECT_TRUE(contient(etat, "\"jeu\":\"ejMenu\"")) << etat;
    EXPECT_TRUE(contient(etat, "\"records\"")) << "back to the records";
    EXPECT_TRUE(contient(etat, "\"watching\":false")) << etat;
    EXPECT_TRUE(contient(etat, "\"acceleration\":false")) << etat;
    EXPECT_EQ(fichiers(), avant) << "no result, replay or setting stored";
}

// Space stops it and time stands still; the arrows change its speed within x1, x2 and x4;
// Escape leaves it for the records at once.
TEST_F(Visionnage, ThePlayerStopsSpeedsUpAndLeavesAReplay) {
    gagnerLePremierNiveau();
    executer("click btnRecords\nclick btnRevoir1\nwait 1\n");
    auto evenements = [this] {
        const std::string etat = executer("state\n");
        const std::size_t i = etat.find("\"events\":");
        return std::stol(etat.substr(i + 9));
    };
    executer("key Space down\nkey Space up\n");
    const long arrete = evenements();
    executer("wait 2\n");
    EXPECT_EQ(evenements(), arrete) << "stopped, the replay stands still";
    executer("click btnPauseRejeu\nwait 1\n");
    EXPECT_GT(evenements(), arrete);

    struct Cas {
        const char* touche;
        int vitesse;
    };
    for (const Cas c : {Cas{"Right", 2}, Cas{"Right", 4}, Cas{"Right", 4}, Cas{"Left", 2}}) {
        const std::string etat =
            executer(std::string("key ") + c.touche + " down\nkey " + c.touche + " up\nstate\n");
        EXPECT_TRUE(contient(etat, "\"speed\":" + std::to_string(c.vitesse)))
            << c.touche << ": " << etat;
    }
    const std::string etat = executer("key Escape down\nkey Escape up\nstate\n");
    EXPECT_TRUE(contient(etat, "\"jeu\":\"ejMenu\"")) << etat;
    EXPECT_TRUE(contient(etat, "\"records\"")) << etat;
    EXPECT_TRUE(contient(etat, "\"speed\":1")) << etat;
    EXPECT_FALSE(contient(etat, "\"paused\":true")) << etat;
}

// What sits at a record's replay may be anything: the records grey its button and say why for
// each file, and the game never waits on it; from the command line, the banner says why.
TEST_F(Visionnage, AReplayThatCannotBeWatchedIsGreyedAndTold) {
    gagnerLePremierNiveau();
    const std::string bon = texteDuRejeu(rejeuDuRecord(1));
    const std::string compresse = texteDe(rejeuDuRecord(1));
    std::string autreVersion = bon;
    autreVersion.replace(autreVersion.find("jeu "), 9, "jeu 0.0.1");
    const fs::path copie = dossier_.chemin() / "bon.replay";
    std::ofstream(copie) << bon;
    std::ofstream(rejeuDuRecord(1)) << autreVersion;
    std::ofstream(rejeuDuRecord(2)) << bon;  // level 1's run under level 2's name
    std::ofstream(rejeuDuRecord(3)) << compresse.substr(0, compresse.size() / 2);
    ASSERT_EQ(::mkfifo(rejeuDuRecord(4).c_str(), 0600), 0);
    fs::create_symlink(dossier_.chemin() / "nulle-part", rejeuDuRecord(5));

    const std::string etat = executer("click btnRecords\nstate\n");
    auto& f = sim_.formulaire();
    struct Cas {
        int niveau;
        const char* raison;
    };
    for (const Cas c :
         {Cas{1, "pas par cette version"}, Cas{2, "pas du niveau 2"}, Cas{3, "abîmé ou incomplet"},
          Cas{4, "pas un fichier ordinaire"}, Cas{5, "un fichier qui n'existe pas"}}) {
        EXPECT_FALSE(f.panneauRecords->btnRevoir[c.niveau - 1]->enabled()) << c.niveau;
        const std::string nom = "niveau-" + std::to_string(c.niveau) + ".replay";
        const std::size_t message = etat.find(nom + " ne peut pas être revu : ");
        ASSERT_NE(message, std::string::npos) << nom << ": " << etat;
        EXPECT_NE(etat.find(c.raison, message), std::string::npos) << nom << ": " << etat;
    }
    EXPECT_FALSE(f.panneauRecords->btnRevoir[5]->enabled()) << "no replay at all";

    EXPECT_FALSE(f.revoirFichier(rejeuDuRecord(4)));
    EXPECT_FALSE(f.enVisionnage());
    EXPECT_TRUE(f.revoirFichier(copie));
    EXPECT_TRUE(f.enVisionnage());
}

// A player new to the game (the controls hint not seen yet) watches a replay: the hint, which
// is about the player's own hands, never shows over it.
TEST_F(Visionnage, TheNewPlayersHintNeverShowsOverAReplay) {
    gagnerLePremierNiveau();
    // Another game on the same records, with settings of its own, new.
    Simulateur neuf(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                    {.documents = dossier_.chemin(), .reglages = dossier_.chemin() / "neuf.conf"});
    std::ostringstream out;
    std::istringstream menu(
        "wait 0.5\nclick affichage3D\nwait 1\nclick btnRecords\n"
        "click btnRevoir1\n");
    ASSERT_EQ(neuf.executerScript(menu, out), 0) << out.str();
    TfPrincipale& f = neuf.formulaire();
    ASSERT_TRUE(f.enVisionnage());
    ASSERT_FALSE(f.reglagesEnVigueur().commandesVues);
    for (int i = 0; i < 400; ++i) {
        ASSERT_FALSE(f.indiceCommandes->visible()) << "tick " << i;
        neuf.executer("tick 1", 1, out);
    }
}

}  // namespace
