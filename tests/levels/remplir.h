/*
 * Builds a level by number for tests, throwing std::out_of_range when remplirNiveau reports
 * failure.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "levels/niveau.h"

inline TNiveauJeu niveauNumero(int numero) {
    TNiveauJeu niveau;
    if (!remplirNiveau(niveau, numero))
        throw std::out_of_range("no level " + std::to_string(numero));
    return niveau;
}
