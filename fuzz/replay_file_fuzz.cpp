// Any bytes as a replay file: reading never crashes, hangs or throws, and what it reads writes
// back to a text that reads again to the same replay, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "form/replay_file.h"

namespace {

void verifier(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const rejeu::Lecture lu = rejeu::lire(texte);
    if (!lu.erreur.empty()) return 0;
    const std::string ecrit = rejeu::ecrire(lu.rejeu);
    const rejeu::Lecture relu = rejeu::lire(ecrit);
    verifier(relu.erreur.empty());
    verifier(rejeu::ecrire(relu.rejeu) == ecrit);
    return 0;
}
