// Any bytes as a results file, in each code page the system may have: reading never fails
// outright, and what was read writes back and reads again to the same entries.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "form/results_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* codeset : {"ANSI_X3.4-1968", "UTF-8", "ISO-8859-1"}) {
        const resultats::Lecture lecture = resultats::lire(bytes, codeset);
        for (const std::string& entree : lecture.entrees) (void)resultats::commeNombre(entree);
        std::string ecrit;
        try {
            ecrit = resultats::ecrire(lecture.entrees, lecture.encodage, codeset);
        } catch (const std::runtime_error&) {
            continue;  // text this encoding cannot hold: the game reports it and keeps the list
        }
        const resultats::Lecture relue = resultats::lire(ecrit, codeset);
        if (relue.entrees != lecture.entrees || !relue.probleme.empty()) __builtin_trap();
    }
    return 0;
}
