// Any bytes as a results file, in each code page the system may have: reading never fails
// outright, and what was read writes back and reads again to the same entries, in memory and
// through a real file in a folder of the fuzzer's own, where the game's own file reads whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/atomic_file.h"
#include "form/results_file.h"

namespace {

const std::filesystem::path& dossier() {
    static const std::filesystem::path d = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "tubrix-fuzz-XXXXXX");
        if (!::mkdtemp(modele.data())) std::abort();
        return std::filesystem::path(modele);
    }();
    return d;
}

void verifier(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path fichier = dossier() / "tubrix.txt";
    for (const char* codeset : {"ANSI_X3.4-1968", "UTF-8", "ISO-8859-1"}) {
        const resultats::Lecture lecture = resultats::lire(bytes, codeset);
        const std::vector<std::string> entrees = lecture.entrees();
        for (const std::string& entree : entrees) (void)resultats::commeNombre(entree);
        const std::string ecrit = resultats::ecrire(entrees, lecture, codeset);
        verifier(resultats::lire(ecrit, codeset).entrees() == entrees);

        // The same through the file the game reads and replaces.
        std::ofstream(fichier, std::ios::binary | std::ios::trunc) << bytes;
        const resultats::Lecture lu = resultats::lireFichier(fichier, codeset);
        verifier(lu.entrees() == entrees || lu.fin == engine::ReadEnding::TooLarge);
        engine::replaceFileAtomically(fichier, resultats::ecrire(lu.entrees(), lu, codeset));
        const resultats::Lecture relu = resultats::lireFichier(fichier, codeset);
        verifier(relu.entrees() == lu.entrees());
        // What the game wrote is read whole, in the encoding it was written in, mark and all.
        verifier(relu.fin == engine::ReadEnding::Whole && !relu.sansMarque);
    }
    return 0;
}
