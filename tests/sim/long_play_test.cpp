// The whole game three times over, played by the bot: every level won (a lost level is
// replayed), the final message reached, back to the menu; and the memory the game holds does
// not grow from one round to the next.
#include <gtest/gtest.h>
#include <malloc.h>

#include <sstream>
#include <string>

#include "tools/tubrix-sim/simulator.h"

namespace {

std::size_t octetsAlloues() {
    return mallinfo2().uordblks;
}

class PartieLongue : public testing::Test {
  protected:
    PartieLongue()
        : sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
              OptionsSimulateur{"/nonexistent/tubrix-long-play", 640, 360}) {}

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
