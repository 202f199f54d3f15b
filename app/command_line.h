#pragma once

// What the program is asked on its command line. The game takes no configuration: only the two
// questions every program answers, and a replay to watch.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct LigneDeCommande {
    enum class Action { Jouer, Version, Aide, Erreur };
    Action action = Action::Jouer;
    // What to print: one line on standard output; for Erreur, on standard error, what was not
    // understood and the usage.
    std::string texte;
    // For Jouer: a replay to watch at once, instead of the title.
    std::optional<std::filesystem::path> rejeu = {};
};

LigneDeCommande lireLigneDeCommande(const std::vector<std::string>& arguments);
