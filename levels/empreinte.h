#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "levels/niveau.h"

// FNV-1a over values' exact bytes, least significant first whatever the machine: the same
// values give the same fingerprint everywhere.
class Empreinte {
  public:
    void entier(std::uint32_t valeur) {
        for (int i = 0; i < 4; ++i) octet(valeur >> (8 * i) & 0xFFu);
    }
    void reel(float valeur) {
        std::uint32_t bits = 0;
        static_assert(sizeof bits == sizeof valeur);
        std::memcpy(&bits, &valeur, sizeof bits);
        entier(bits);
    }
    void point(TPoint3D p) {
        reel(p.x);
        reel(p.y);
        reel(p.z);
    }
    void texte(std::string_view texte) {
        entier(static_cast<std::uint32_t>(texte.size()));
        for (const char c : texte) octet(static_cast<unsigned char>(c));
    }
    std::uint32_t valeur() const { return valeur_; }

  private:
    void octet(std::uint32_t o) { valeur_ = (valeur_ ^ o) * 16777619u; }
    std::uint32_t valeur_ = 2166136261u;
};

// A fingerprint of everything a level's play depends on: its name, its numbers and every
// obstacle and bonus, each value by its exact bits. A replay carries the fingerprint of the
// level it was played on, so a level changed since is told apart from the one recorded.
std::uint32_t empreinteNiveau(const TNiveauJeu& niveau);
