/*
 * Turns the words after the program's name into one action, with the text to print or the replay
 * to open. The accepted forms are matched first, by exact count and position, so whatever gets
 * past them is an error and the loop only chooses which message to give.
 */
#include "app/command_line.h"

namespace {
constexpr const char* kUsage = "usage: tubrix [--help | --version | --replay FILE]";
}  // namespace

LigneDeCommande lireLigneDeCommande(const std::vector<std::string>& arguments) {
    using Action = LigneDeCommande::Action;
    if (arguments.empty()) return {};
    if (arguments.size() == 1 && arguments[0] == "--version")
        return {Action::Version, std::string("tubrix ") + TUBRIX_VERSION};
    if (arguments.size() == 1 && arguments[0] == "--help")
        return {Action::Aide, std::string("Tubrix, a 3D arcade game: keep the ball in play down "
                                          "the tunnel to the finish line. --replay FILE plays "
                                          "a replay of a level. ") +
                                  kUsage};
    if (arguments.size() == 2 && arguments[0] == "--replay")
        return {Action::Jouer, {}, arguments[1]};
    // The first word not understood is named, so a typo is seen at once.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--replay" && i + 1 == arguments.size())
            return {Action::Erreur,
                    std::string("tubrix: --replay needs the replay's file\n") + kUsage};
        // The word after it is skipped so that a file's name is not reported as unknown: `--replay
        // a --help` steps from 0 to 2, leaves the loop and gets the last message.
        if (argument == "--replay")
            ++i;  // its file
        else if (argument != "--version" && argument != "--help")
            return {Action::Erreur, "tubrix: unknown argument \"" + argument + "\"\n" + kUsage};
    }
    return {Action::Erreur, std::string("tubrix: one question at a time\n") + kUsage};
}
