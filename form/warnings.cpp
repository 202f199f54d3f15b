/*
 * Passes each new warning to the banner, or to a list until there is one, and to the hook or
 * standard error.
 */
#include "form/warnings.h"

#include <cstdio>
#include <utility>

Avertissements::Avertissements(Crochet crochet) : crochet_(std::move(crochet)) {}

void Avertissements::montrerDans(BandeauAvertissements& bandeau) {
    bandeau_ = &bandeau;
    for (const std::string& message : enAttente_) bandeau_->montrer(message);
    enAttente_.clear();
}

void Avertissements::avertir(Avertissement cause, const std::string& message,
                             const std::string& detail, const std::string& sujet) {
    // A pair already in the set ends the call here, so a repeat reaches neither banner, hook nor
    // standard error, even with another message.
    if (!avertis_.emplace(cause, sujet).second) return;
    if (bandeau_)
        bandeau_->montrer(message);
    else
        enAttente_.push_back(message);
    if (crochet_)
        crochet_(message);
    else
        std::fprintf(stderr, "Tubrix: %s\n", message.c_str());
    if (!detail.empty()) std::fprintf(stderr, "Tubrix: %s\n", detail.c_str());
}
