#pragma once

#include "levels/niveau.h"

// Level n's fill operation, the way the staging picks it by number (1 to 10).
inline void remplirNiveau(TNiveauJeu& niveau, int numero) {
    using Creation = void (TNiveauJeu::*)();
    static constexpr Creation creations[] = {
        &TNiveauJeu::CreationNiveau,  &TNiveauJeu::CreationNiveau2, &TNiveauJeu::CreationNiveau3,
        &TNiveauJeu::CreationNiveau4, &TNiveauJeu::CreationNiveau5, &TNiveauJeu::CreationNiveau6,
        &TNiveauJeu::CreationNiveau7, &TNiveauJeu::CreationNiveau8, &TNiveauJeu::CreationNiveau9,
        &TNiveauJeu::CreationNiveau10};
    (niveau.*creations[numero - 1])();
}

inline TNiveauJeu niveauNumero(int numero) {
    TNiveauJeu niveau;
    remplirNiveau(niveau, numero);
    return niveau;
}
