#include "form/settings_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "engine/media/utf8.h"

namespace reglages {

namespace {

struct Entier {
    int Reglages::*champ;
    int min;
    int max;
};
using Champ = std::variant<bool Reglages::*, Entier>;

struct Cle {
    std::string_view nom;
    Champ champ;
};

// clang-format off
const Cle kCles[] = {
    {"volume",           Entier{&Reglages::volume, 0, 100}},
    {"muet",             &Reglages::muet},
    {"souvenir_fenetre", &Reglages::souvenirFenetre},
    {"fenetre_largeur",  Entier{&Reglages::largeurFenetre, 320, 16384}},
    {"fenetre_hauteur",  Entier{&Reglages::hauteurFenetre, 180, 16384}},
    {"plein_ecran",      &Reglages::pleinEcran},
    {"antialiasing",     &Reglages::antialiasing},
    {"acceleration",     &Reglages::acceleration},
    {"retour_au_centre", &Reglages::retourAuCentre},
    {"commandes_vues",   &Reglages::commandesVues},
    {"fantome",          &Reglages::fantome},
};
// clang-format on

// The setting's member, a flag or a whole number, for what is the same for both.
template <class Faire>
decltype(auto) avecMembre(const Champ& champ, Faire&& faire) {
    if (const auto* booleen = std::get_if<bool Reglages::*>(&champ)) return faire(*booleen);
    return faire(std::get<Entier>(champ).champ);
}

constexpr std::string_view kEntete =
    "# Réglages de Tubrix, relus à chaque démarrage : oui ou non, le volume de 0 à 100.\n";

std::string_view sansBlancs(std::string_view s) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}

struct Paire {
    std::string_view cle;
    std::string_view valeur;
};

// A `key=value` line; none for a blank line or a comment.
std::optional<Paire> paire(std::string_view ligne) {
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) return std::nullopt;
    return Paire{sansBlancs(ligne.substr(0, egal)), sansBlancs(ligne.substr(egal + 1))};
}

bool ignoree(std::string_view ligne) {
    const std::string_view s = sansBlancs(ligne);
    return s.empty() || s.front() == '#';
}

const Cle* cle(std::string_view nom) {
    const auto it = std::find_if(std::begin(kCles), std::end(kCles),
                                 [&](const Cle& c) { return c.nom == nom; });
    return it == std::end(kCles) ? nullptr : it;
}

std::optional<bool> commeBooleen(std::string_view v) {
    for (const std::string_view oui : {"oui", "1", "true", "on"})
        if (v == oui) return true;
    for (const std::string_view non : {"non", "0", "false", "off"})
        if (v == non) return false;
    return std::nullopt;
}

// Sets the field from `valeur`; false when it is no value that field takes.
bool poser(Reglages& r, const Champ& champ, std::string_view valeur) {
    if (const auto* booleen = std::get_if<bool Reglages::*>(&champ)) {
        const std::optional<bool> b = commeBooleen(valeur);
        if (b) r.*(*booleen) = *b;
        return b.has_value();
    }
    const Entier& e = std::get<Entier>(champ);
    int n = 0;
    const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), n);
    if (erreur != std::errc() || fin != valeur.data() + valeur.size() || n < e.min || n > e.max)
        return false;
    r.*(e.champ) = n;
    return true;
}

std::string texte(bool b) {
    return b ? "oui" : "non";
}
std::string texte(int n) {
    return std::to_string(n);
}

// Lines of the file, at LF (a CR before it goes with the line end).
std::vector<std::string> lignes(std::string_view octets) {
    std::vector<std::string> out;
    while (!octets.empty()) {
        const std::size_t fin = octets.find('\n');
        std::string_view ligne = octets.substr(0, fin);
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        out.emplace_back(ligne);
        octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + 1);
    }
    return out;
}

// Text as the player reads it: a byte that is not UTF-8, or a control character other than a
// tab, shows as U+FFFD.
std::string lisible(std::string_view ligne) {
    std::string out;
    for (const char32_t c : engine::decodeUtf8(ligne))
        engine::appendUtf8(out, (c < 0x20 && c != U'\t') || c == 0x7F ? U'\uFFFD' : c);
    return out;
}

// Whether a line is one the game keeps as it is: blank, a comment, or a key of a later version
// with a value, all in text.
bool gardee(std::string_view ligne) {
    if (lisible(ligne) != ligne) return false;
    if (ignoree(ligne)) return true;
    const std::optional<Paire> p = paire(ligne);
    return p && !p->cle.empty();
}

// Every setting at its widest value: the most room a rewrite can take.
Reglages plusLarges() {
    Reglages r;
    for (const Cle& c : kCles)
        if (const auto* e = std::get_if<Entier>(&c.champ)) r.*(e->champ) = e->max;
    return r;
}

}  // namespace

Lecture lire(std::string_view octets) {
    Lecture lecture;
    lecture.fin = engine::ReadEnding::Whole;
    lecture.lignes = lignes(octets);
    for (std::size_t i = 0; i < lecture.lignes.size(); ++i) {
        const std::string& ligne = lecture.lignes[i];
        const std::optional<Paire> p = paire(ligne);
        const Cle* connue = p ? cle(p->cle) : nullptr;
        const bool bonne =
            connue ? poser(lecture.valeurs, connue->champ, p->valeur) : gardee(ligne);
        if (!bonne)
            lecture.fautes.push_back("ligne " + std::to_string(i + 1) + " : " + lisible(ligne));
    }
    return lecture;
}

std::string ecrire(const Reglages& valeurs, const Lecture& origine) {
    // A new file says what it is to a player who opens it.
    std::string octets = origine.lignes.empty() ? std::string(kEntete) : std::string();
    std::vector<bool> ecrite(std::size(kCles), false);
    const auto ecrireCle = [&](std::size_t k) {
        if (ecrite[k]) return;  // a key given twice is kept once, where it came first
        ecrite[k] = true;
        const std::string valeur =
            avecMembre(kCles[k].champ, [&](auto membre) { return texte(valeurs.*membre); });
        (((octets += kCles[k].nom) += '=') += valeur) += '\n';
    };
    for (const std::string& ligne : origine.lignes) {
        const std::optional<Paire> p = paire(ligne);
        if (const Cle* connue = p ? cle(p->cle) : nullptr)
            ecrireCle(static_cast<std::size_t>(connue - kCles));
        else if (gardee(ligne))
            (octets += ligne) += '\n';
    }
    for (std::size_t k = 0; k < std::size(kCles); ++k) ecrireCle(k);
    return octets;
}

Lecture lireFichier(const std::filesystem::path& fichier) {
    const engine::FileContents contenu = engine::readRegularFile(fichier, kTailleMax);
    Lecture lecture;
    if (contenu.ending == engine::ReadEnding::Whole) lecture = lire(contenu.bytes);
    lecture.fin = contenu.ending;
    lecture.erreur = contenu.error;
    if (lecture.fin == engine::ReadEnding::Whole &&
        ecrire(plusLarges(), lecture).size() > kTailleMax) {
        lecture = Lecture{};
        lecture.fin = engine::ReadEnding::TooLarge;
    }
    return lecture;
}

void pourChaque(const Reglages& valeurs,
                const std::function<void(std::string_view, std::variant<bool, int>)>& faire) {
    for (const Cle& c : kCles)
        avecMembre(c.champ, [&](auto membre) { faire(c.nom, valeurs.*membre); });
}

void borner(Reglages& valeurs) {
    for (const Cle& cle : kCles)
        if (const auto* entier = std::get_if<Entier>(&cle.champ))
            valeurs.*entier->champ = std::clamp(valeurs.*entier->champ, entier->min, entier->max);
}

void appliquerChangements(const Reglages& avant, const Reglages& apres, Reglages& surDisque) {
    for (const Cle& c : kCles)
        avecMembre(c.champ, [&](auto membre) {
            if (avant.*membre != apres.*membre) surDisque.*membre = apres.*membre;
        });
}

}  // namespace reglages
