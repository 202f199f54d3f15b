// tubrix-sim: the real game without a window, driven by a script (see docs/tubrix-sim.md).

#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/paths.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

int usage() {
    std::cerr << "usage: tubrix-sim [--documents DIR] [--size WxH] [SCRIPT]\n";
    return 2;
}

bool lireTaille(const std::string& text, int& w, int& h) {
    int used = 0;
    return std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) == 2 &&
           used == static_cast<int>(text.size()) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");  // as the game: the code page of results files
    OptionsSimulateur options;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--documents" && i + 1 < argc) {
            options.documents = argv[++i];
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
