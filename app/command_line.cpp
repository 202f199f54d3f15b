#include "app/command_line.h"

namespace {
constexpr const char* kUsage = "usage: tubrix [--help | --version]";
}  // namespace

LigneDeCommande lireLigneDeCommande(const std::vector<std::string>& arguments) {
    using Action = LigneDeCommande::Action;
    if (arguments.empty()) return {};
    if (arguments.size() == 1 && arguments[0] == "--version")
        return {Action::Version, std::string("tubrix ") + TUBRIX_VERSION};
    if (arguments.size() == 1 && arguments[0] == "--help")
        return {Action::Aide, std::string("Tubrix, a 3D arcade game: keep the ball in play down "
                                          "the tunnel to the finish line. ") +
                                  kUsage};
    // The first word not understood is named, so a typo is seen at once.
    for (const std::string& argument : arguments)
        if (argument != "--version" && argument != "--help")
            return {Action::Erreur, "tubrix: unknown argument \"" + argument + "\"\n" + kUsage};
    return {Action::Erreur, std::string("tubrix: one question at a time\n") + kUsage};
}
