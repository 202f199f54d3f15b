// The whole game three times over, played by the bot: every level won (a lost level is
// replayed), the final message reached, back to the menu; and the memory the game holds does
// not grow from one round to the next.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

std::size_t octetsAlloues() {
    return mallinfo2().uordblks;
}

class PartieLongue : public testing::Test {
  protected:
    PartieLongue()
        : sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
              OptionsSimulateur{documents.chemin(), 640, 360}) {}

    void executer(const std::string& ligne) {
        std::ostringstream out;
        ASSERT_TRUE(sim.executer(ligne, 1, out)) << ligne << ": " << out.str();
    }

    // From the menu to the final message and back to the menu; the number of replays.
    int unTour() {
        executer("click Button1");
        int rejoues = 0;
        for (int seconde = 0; seconde < 3000; ++seconde) {
            executer("wait 1");
            switch (sim.formulaire().jeu) {
                case ejGagne:
                    executer("click panneauMessage");
                    break;
                case ejPerdu:
                    ++rejoues;
                    executer("click btnReessayer");
                    break;
                case ejFinJeu:
                    executer("click panneauMessage");
                    return rejoues;
                default:
                    break;
            }
        }
        ADD_FAILURE() << "the game did not end within 3000 simulated seconds";
        return rejoues;
    }

    tubrix_test::DossierTemporaire documents;  // its own, fresh: no results from an earlier run
    Simulateur sim;
};

TEST_F(PartieLongue, TheBotPlaysAllTenLevelsThreeTimesWithoutTheMemoryGrowing) {
    executer("click affichage3D");
    executer("tick 1");
    executer("autoplay on");
    std::size_t apresPremier = 0;
    for (int tour = 1; tour <= 3; ++tour) {
        unTour();
        EXPECT_EQ(sim.formulaire().jeu, ejMenu) << "round " << tour;
        EXPECT_EQ(sim.formulaire().numNiveau, 11) << "round " << tour;
        if (tour == 1) apresPremier = octetsAlloues();
    }
    EXPECT_EQ(sim.formulaire().Statistiques->size(), 10u);
    // The level instances and their animations are made anew for every level: what the
    // first round left must be what the third leaves, give or take allocator slack.
    EXPECT_LT(octetsAlloues(), apresPremier + 256 * 1024);
}

}  // namespace

namespace {

// A level won by the bot, with results in a folder of the test's own: the file is written,
// "Record !" shown, the result listed, and the next level unlocked and playable.
TEST(ResultatsParLeSimulateur, AWonLevelIsStoredListedAndUnlocksTheNext) {
    const tubrix_test::DossierTemporaire documents;
    const std::filesystem::path& dossier = documents.chemin();
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                   OptionsSimulateur{dossier, 640, 360});
    std::ostringstream out;
    auto executer = [&](const std::string& ligne) {
        ASSERT_TRUE(sim.executer(ligne, 1, out)) << ligne << ": " << out.str();
    };
    for (const char* ligne : {"click affichage3D", "tick 1", "click Button1", "autoplay on"})
        executer(ligne);
    TfPrincipale& f = sim.formulaire();
    for (int s = 0; s < 300 && f.jeu != ejGagne; ++s) executer("wait 1");
    ASSERT_EQ(f.jeu, ejGagne);
    executer("tick 1");
    EXPECT_NE(f.lMessage->text().find("Record !"), std::string::npos) << f.lMessage->text();
    ASSERT_TRUE(std::filesystem::exists(dossier / "tubrix.txt"));
    const std::string rebonds = (*f.Statistiques)[0];

    executer("autoplay off");
    f.gagne = false;  // straight back to the menu, as after a lost level
    f.jeu = ejMenu;
    f.aniPrincipale->start();
    executer("click Button3");
    EXPECT_EQ(f.lstStatistiques->items(),
              std::vector<std::string>{"Niveau 1 : " + rebonds + " rebonds"});
    executer("click btnOK");
    executer("click Button5");
    EXPECT_TRUE(f.btnNiveau[1]->enabled());
    EXPECT_FALSE(f.btnNiveau[2]->enabled());
    executer("click btnNiveau2");
    EXPECT_EQ(f.jeu, ejJeu);
    EXPECT_EQ(f.numNiveau, 2);
}

}  // namespace
