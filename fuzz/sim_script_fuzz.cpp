// Any script for tubrix-sim: every line is answered or refused with a message, and the run
// goes on. Lines that would write files (screenshot, sound-dump) are left out, and time is bounded
// so a long "wait" is not mistaken for a hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "tools/tubrix-sim/simulator.h"

namespace {

// A line kept for the run: no file writes, and at most a few hundred timer events.
bool gardee(const std::string& ligne) {
    std::istringstream in(ligne);
    std::string commande, nombre;
    in >> commande >> nombre;
    if (commande == "screenshot" || commande == "sound-dump") return false;
    if (commande == "tick" || commande == "wait") {
        const double n = std::strtod(nombre.c_str(), nullptr);
        return !(n > (commande == "tick" ? 300.0 : 3.0));
    }
    return true;
}

// A folder of the fuzzer's own, emptied before each input so no run sees another's results.
const std::filesystem::path& documentsVides() {
    static const std::filesystem::path d = [] {
        std::string modele = std::filesystem::temp_directory_path() / "tubrix-fuzz-XXXXXX";
        if (!::mkdtemp(modele.data())) std::abort();
        return std::filesystem::path(modele);
    }();
    std::filesystem::remove_all(d);
    std::filesystem::create_directory(d);
    return d;
}

const ImagesFormulaire& images() {
    static const ImagesFormulaire loaded = ImagesFormulaire::charger(TUBRIX_ASSET_DIR);
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulateur sim(images(), OptionsSimulateur{documentsVides(), 640, 360});
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream answers;
    int numero = 0;
    for (std::string ligne; std::getline(script, ligne);)
        if (gardee(ligne)) sim.executer(ligne, ++numero, answers);
    return 0;
}
