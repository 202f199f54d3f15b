// The ghost in the picture: with "Fantôme" on, the record run's paddle and ball show over the
// level; off, the picture is the one a game without any record shows, to the pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/media/picture.h"
#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

namespace fs = std::filesystem;

// Level 1 won by the bot (its record run kept), then played again without a hand on the
// paddle, pictured eight seconds in. `avant` runs before the second game.
template <class Avant>
engine::Picture secondeManche(bool fantome, Avant avant) {
    const tubrix_test::DossierTemporaire dossier;
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                   {.documents = dossier.chemin(), .reglages = dossier.chemin() / "tubrix.conf"});
    const fs::path image = dossier.chemin() / "manche.png";
    std::istringstream script(
        std::string("wait 0.5\nclick affichage3D\nwait 1\nclick Button1\nautoplay on\nwait 30\n"
                    "autoplay off\nclick panneauMessage\nkey Escape down\nclick btnAbandonner\n"
                    "wait 1\n") +
        (fantome ? "click btnOptions\nclick chkFantome\nclick btnRetourOptions\n" : ""));
    std::ostringstream out;
    EXPECT_EQ(sim.executerScript(script, out), 0) << out.str();
    avant(dossier.chemin());
    std::istringstream manche("click Button1\nwait 8\nscreenshot " + image.string() + "\n");
    EXPECT_EQ(sim.executerScript(manche, out), 0) << out.str();
    return engine::loadPicture(image);
}

int pixelsDifferents(const engine::Picture& a, const engine::Picture& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] ||
             a.rgba[i + 2] != b.rgba[i + 2];
    return n;
}

TEST(FantomeALImage, ShowsWithFantomeOnAndLeavesThePictureAsItWasOff) {
    const auto rien = [](const fs::path&) {};
    const engine::Picture avec = secondeManche(true, rien);
    const engine::Picture sans = secondeManche(false, rien);
    const engine::Picture sansRecord = secondeManche(
        false, [](const fs::path& dossier) { fs::remove_all(dossier / "tubrix-replays"); });
    ASSERT_EQ(avec.width, sans.width);
    ASSERT_EQ(sans.rgba.size(), sansRecord.rgba.size());
    EXPECT_EQ(pixelsDifferents(sans, sansRecord), 0) << "off, not a pixel of the ghost";
    // The ghost's ball is 0.25 across in the tunnel: some hundreds of pixels, with its paddle's
    // edges.
    EXPECT_GT(pixelsDifferents(avec, sans), 200);
}

}  // namespace
