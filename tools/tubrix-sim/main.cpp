// tubrix-sim: the real game without a window, driven by a script (see docs/tubrix-sim.md).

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
                 "       tubrix-sim [--documents DIR] --verify REPLAY\n";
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
    try {
        Simulateur sim(ImagesFormulaire::charger(engine::findAssetDirectory(TUBRIX_ASSET_DIR)),
                       options);
        if (!aVerifier.empty())
            return script.empty() ? sim.verifier(aVerifier, std::cout) : usage();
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
