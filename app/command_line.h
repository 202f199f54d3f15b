#pragma once

// What the program is asked on its command line. The game takes no configuration: only the two
// questions every program answers.

#include <string>
#include <vector>

struct LigneDeCommande {
    enum class Action { Jouer, Version, Aide, Erreur };
    Action action = Action::Jouer;
    std::string
        texte;  // the one line to print: on standard output, or on standard error for Erreur
};

LigneDeCommande lireLigneDeCommande(const std::vector<std::string>& arguments);
