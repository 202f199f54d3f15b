// tubrix-sim: the real game without a window, driven by a script (see docs/tubrix-sim.md).

#include <stdlib.h>

#include <charconv>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/paths.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

int usage() {
    std::cerr << "usage: tubrix-sim [--documents DIR] [--settings FILE] [--size WxH] [SCRIPT]\n"
                 "       tubrix-sim --verify REPLAY\n";
    return 2;
}

// "WxH", each a whole number from 1 to 16384; nothing that overflows is taken for another.
bool lireTaille(const std::string& text, int& w, int& h) {
    const char* fin = text.data() + text.size();
    const auto [x, e1] = std::from_chars(text.data(), fin, w);
    if (e1 != std::errc() || x == fin || *x != 'x') return false;
    const auto [y, e2] = std::from_chars(x + 1, fin, h);
    return e2 == std::errc() && y == fin && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// A folder of its own for a replay's check: the level it plays stores its result and its
// record's replay as any level does, and none of that is the player's.
class DossierJetable {
  public:
    DossierJetable() {
        std::string modele = (std::filesystem::temp_directory_path() / "tubrix-verify-XXXXXX");
        if (!::mkdtemp(modele.data())) throw std::runtime_error("no temporary folder to play in");
        chemin_ = modele;
    }
    ~DossierJetable() {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    DossierJetable(const DossierJetable&) = delete;
    DossierJetable& operator=(const DossierJetable&) = delete;
    const std::filesystem::path& chemin() const { return chemin_; }

  private:
    std::filesystem::path chemin_;
};

int verifier(OptionsSimulateur options, const std::string& rejeu) {
    const DossierJetable dossier;
    options.documents = dossier.chemin();
    options.reglages.reset();
    Simulateur sim(ImagesFormulaire::charger(engine::findAssetDirectory(TUBRIX_ASSET_DIR)),
                   options);
    return sim.verifier(rejeu, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");  // as the game: the code page of results files
    OptionsSimulateur options;
    std::string script;
    std::string aVerifier;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--documents" && i + 1 < argc) {
            options.documents = argv[++i];
        } else if (arg == "--settings" && i + 1 < argc) {
            options.reglages = argv[++i];
        } else if (arg == "--verify" && i + 1 < argc) {
            aVerifier = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            if (!lireTaille(argv[++i], options.largeur, options.hauteur)) return usage();
        } else if (!arg.empty() && arg[0] != '-' && script.empty()) {
            script = arg;
        } else {
            return usage();
        }
    }
    if (!aVerifier.empty() && (!script.empty() || !options.documents.empty() || options.reglages))
        return usage();
    try {
        if (!aVerifier.empty()) return verifier(options, aVerifier);
        Simulateur sim(ImagesFormulaire::charger(engine::findAssetDirectory(TUBRIX_ASSET_DIR)),
                       options);
        if (script.empty()) return sim.executerScript(std::cin, std::cout);
        std::ifstream file(script);
        if (!file) {
            std::cerr << "tubrix-sim: cannot read the script \"" << script << "\"\n";
            return 2;
        }
        return sim.executerScript(file, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "tubrix-sim: " << error.what() << '\n';
        return 2;
    }
}
