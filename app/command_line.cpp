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
    return {Action::Erreur, kUsage};
}
