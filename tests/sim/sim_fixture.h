#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace tubrix_test {

// A game on a documents folder and a settings file of its own, driven by tubrix-sim's commands
// from its menu on.
class PartieSimulee : public ::testing::Test {
  protected:
    PartieSimulee()
        : sim_(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
               {.documents = dossier_.chemin(), .reglages = dossier_.chemin() / "tubrix.conf"}) {
        executer("wait 0.5\nclick affichage3D\nwait 1\n");
    }

    // Runs `script`; every line must succeed. Returns the last state asked for.
    std::string executer(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(sim_.executerScript(in, out), 0) << script << "\n" << out.str();
        const std::string texte = out.str();
        const std::size_t etat = texte.rfind("{\"state\"");
        return etat == std::string::npos ? std::string() : texte.substr(etat);
    }
    // Where the game keeps level `niveau`'s record run.
    std::filesystem::path rejeuDuRecord(int niveau) const {
        return dossier_.chemin() / "tubrix-replays" /
               ("niveau-" + std::to_string(niveau) + ".replay");
    }

    const DossierTemporaire dossier_;
    Simulateur sim_;
};

}  // namespace tubrix_test
