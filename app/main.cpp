#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/files/documents.h"

int main(int argc, char** argv) {
    const LigneDeCommande ligne = lireLigneDeCommande({argv + (argc > 0 ? 1 : 0), argv + argc});
    switch (ligne.action) {
        case LigneDeCommande::Action::Version:
        case LigneDeCommande::Action::Aide:
            std::puts(ligne.texte.c_str());
            return 0;
        case LigneDeCommande::Action::Erreur:
            std::fprintf(stderr, "%s\n", ligne.texte.c_str());
            return 2;
        case LigneDeCommande::Action::Jouer:
            break;
    }
    // The results file without a byte-order mark is in the system's code page; only the
    // character type is taken from the locale, so numbers keep their decimal point.
    std::setlocale(LC_CTYPE, "");
    try {
        // With no usable home folder, the settings are the defaults, for this run.
        std::optional<std::filesystem::path> reglages = engine::configFolder(std::getenv);
        if (reglages) *reglages /= "tubrix/tubrix.conf";
        Jeu jeu({.reglages = std::move(reglages), .rejeu = ligne.rejeu});
        jeu.executer();
        return 0;
    } catch (const std::exception& error) {
        engine::reportError("Tubrix", error.what());
        return 1;
    }
}
