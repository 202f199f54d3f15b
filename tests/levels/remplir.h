#pragma once

#include <stdexcept>
#include <string>

#include "levels/niveau.h"

// Level n's fill operation, the way the staging picks it by number (1 to 10).
inline void remplirNiveau(TNiveauJeu& niveau, int numero) {
    switch (numero) {
        case 1:
            return niveau.CreationNiveau();
        case 2:
            return niveau.CreationNiveau2();
        case 3:
            return niveau.CreationNiveau3();
        case 4:
            return niveau.CreationNiveau4();
        case 5:
            return niveau.CreationNiveau5();
        case 6:
            return niveau.CreationNiveau6();
        case 7:
            return niveau.CreationNiveau7();
        case 8:
            return niveau.CreationNiveau8();
        case 9:
            return niveau.CreationNiveau9();
        case 10:
            return niveau.CreationNiveau10();
        default:
            throw std::out_of_range("no level " + std::to_string(numero));
    }
}

inline TNiveauJeu niveauNumero(int numero) {
    TNiveauJeu niveau;
    remplirNiveau(niveau, numero);
    return niveau;
}
