// The ghost: with "Fantôme" on, a level whose record run was kept shows that run's paddle and
// ball beside the player's, step for step at the same distance down the tunnel; they take no
// part in the game, and with the ghost off nothing of them shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "sim_fixture.h"
#include "support/file_text.h"
#include "support/replay_text.h"

namespace {

namespace fs = std::filesystem;

using tubrix_test::texteDuRejeu;

class Fantome : public tubrix_test::PartieSimulee {
  protected:
    // Level 1 by the bot from the menu, to its message; the replay of the run saved to `rejeu`.
    // Every step of play, `pas` looks at the game.
    template <class Pas>
    void jouerLePremierNiveau(const fs::path& rejeu, Pas pas) {
        executer("click Button1\nautoplay on\n");
        TfPrincipale& f = sim_.formulaire();
        const std::uint64_t avant = f.niveauxEnregistres();
        for (int i = 0; i < 6000 && f.niveauxEnregistres() == avant; ++i) {
            executer("tick 1\n");
            pas(f);
        }
        executer("autoplay off\nreplay save " + rejeu.string() +
                 "\nclick panneauMessage\nkey Escape down\nclick btnAbandonner\nwait 1\n");
    }
    void fantome(bool on) {
        if (sim_.formulaire().reglagesEnVigueur().fantome != on)
            executer("click btnOptions\nclick chkFantome\nclick btnRetourOptions\n");
    }
};

// The bot plays the level again exactly as it won it: the ghost is its paddle and ball to the
// bit at every step, and the run is the one the ghost did not see.
TEST_F(Fantome, RacesTheRecordRunStepForStepAndTakesNoPartInTheGame) {
    const fs::path premier = dossier_.chemin() / "premier.replay";
    const fs::path second = dossier_.chemin() / "second.replay";
    jouerLePremierNiveau(premier, [](TfPrincipale& f) {
        EXPECT_FALSE(f.balleFantome->visible()) << "no record yet, no ghost";
    });
    fantome(true);
    int vus = 0, ecarts = 0;
    // The bot moves the paddle after each step, for the next one: the ghost shows the record
    // run's paddle as that step found it, where the player's stood a step before.
    engine::Vec3 raquetteAvant{};
    jouerLePremierNiveau(second, [&](TfPrincipale& f) {
        const engine::Vec3 raquette = std::exchange(raquetteAvant, f.raquetteJoueur->position());
        if (!f.balleFantome->visible()) return;
        ++vus;
        EXPECT_TRUE(f.raquetteFantome->visible());
        if (f.balleFantome->position() != f.Balle->position() ||
            f.raquetteFantome->position() != raquette ||
            f.raquetteFantome->size() != f.raquetteJoueur->size())
            ++ecarts;
    });
    EXPECT_GT(vus, 2000) << "the ghost shows from the dissolve's end to the finish";
    EXPECT_EQ(ecarts, 0);
    // Raced, the run is the same, input for input and state for state (not its lives before
    // the level, nor a record: it ties the first).
    auto run = [](std::string texte) {
        for (const char* cle : {"\nvies ", "\nrecord "}) {
            const std::size_t debut = texte.find(cle);
            texte.erase(debut, texte.find('\n', debut + 1) - debut);
        }
        return texte;
    };
    EXPECT_TRUE(run(texteDuRejeu(second)) == run(texteDuRejeu(premier)));
    EXPECT_FALSE(sim_.formulaire().balleFantome->visible()) << "gone with the level";
}

// Left alone, the player's paddle stays while the ghost's follows the record run's ball; the
// ghost off, nothing of it shows, and the game plays as without a record.
TEST_F(Fantome, ShowsOnlyWithFantomeOnAndWhereTheRecordRunWas) {
    jouerLePremierNiveau(dossier_.chemin() / "record.replay", [](TfPrincipale&) {});
    TfPrincipale& f = sim_.formulaire();
    fantome(true);
    executer("click Button1\nwait 8\n");
    ASSERT_TRUE(f.balleFantome->visible());
    EXPECT_NE(f.raquetteFantome->position(), f.raquetteJoueur->position());
    EXPECT_EQ(f.balleFantome->opacity(), f.raquetteFantome->opacity());
    EXPECT_LT(f.balleFantome->opacity(), 1.0f);
    EXPECT_FALSE(f.balleFantome->hitTest);

    executer(
        "key Escape down\nclick btnOptionsPause\nclick chkFantome\nclick btnRetourOptions\n"
        "click btnReprendre\nwait 1\n");
    EXPECT_FALSE(f.balleFantome->visible()) << "turned off, the ghost goes at once";
    executer("key Escape down\nclick btnAbandonner\nwait 1\nclick Button1\nwait 8\n");
    EXPECT_FALSE(f.balleFantome->visible());
    EXPECT_FALSE(f.raquetteFantome->visible());
}

// A record run's file that is not one this game can play gives no ghost, and the banner says so.
TEST_F(Fantome, AReplayThatCannotBePlayedGivesNoGhostAndIsTold) {
    jouerLePremierNiveau(dossier_.chemin() / "record.replay", [](TfPrincipale&) {});
    std::ofstream(rejeuDuRecord(1)) << "tubrix-replay 2\n";
    fantome(true);
    executer("click Button1\nwait 8\n");
    TfPrincipale& f = sim_.formulaire();
    EXPECT_FALSE(f.balleFantome->visible());
    EXPECT_EQ(f.jeu, ejJeu) << "the level plays on";
    const std::string etat = executer("state\n");
    EXPECT_NE(etat.find("ne peut pas servir de fantôme"), std::string::npos) << etat;
}

}  // namespace
