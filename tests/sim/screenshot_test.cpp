// Screenshots from tubrix-sim: the file is the argument as written, and a size the driver
// refuses never turns later screenshots into blank pictures reported as written.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/media/picture.h"
#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

namespace fs = std::filesystem;

class Captures : public testing::Test {
  protected:
    bool executer(const std::string& ligne) {
        std::ostringstream out;
        return sim.executer(ligne, 1, out);
    }
    tubrix_test::DossierTemporaire dossier;
    Simulateur sim{ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                   OptionsSimulateur{dossier.chemin(), 640, 360}};
};

// "screenshot shot" used to write "shot shot": the name was searched for in the line.
TEST_F(Captures, TheFileIsTheRestOfTheLineAfterTheCommand) {
    const fs::path d = dossier.chemin();
    for (const std::string nom : {"shot", "c", "deux mots.png"}) {
        ASSERT_TRUE(executer("screenshot   " + (d / nom).string())) << nom;
        EXPECT_TRUE(fs::exists(d / nom)) << nom;
    }
    EXPECT_FALSE(fs::exists(d / "shot shot"));
}

// How many pixels are not the clear colour of an empty frame.
int pixelsDessines(const engine::Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) n += p.pixel(x, y) != p.pixel(0, 0);
    return n;
}

TEST_F(Captures, ARefusedSizeIsAnErrorAndTheNextScreenshotIsARealOne) {
    const fs::path avant = dossier.chemin() / "avant.png";
    const fs::path apres = dossier.chemin() / "apres.png";
    ASSERT_TRUE(executer("click affichage3D"));
    ASSERT_TRUE(executer("tick 1"));
    ASSERT_TRUE(executer("screenshot " + avant.string()));
    ASSERT_TRUE(executer("resize 16384 16384"));
    EXPECT_FALSE(executer("screenshot " + (dossier.chemin() / "refuse.png").string()));
    ASSERT_TRUE(executer("resize 640 360"));
    ASSERT_TRUE(executer("screenshot " + apres.string()));
    const engine::Picture a = engine::loadPicture(avant);
    const engine::Picture b = engine::loadPicture(apres);
    EXPECT_GT(pixelsDessines(a), 1000) << "the menu over the title";
    EXPECT_EQ(pixelsDessines(b), pixelsDessines(a)) << "the same frame, drawn again";
}

}  // namespace
