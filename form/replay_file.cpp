/*
 * Turns a replay into lines of text and back, and stores it gzipped. ecrire puts down the header,
 * the starting state, the outcome, the inputs as differences and a closing line; lireTout demands
 * the same lines in the same order, so the two must change together. Reading stops at the first
 * bad value by throwing Erreur, which lire turns into the message of its result. Writer and reader
 * each keep a running state for the inputs, and these must evolve alike.
 */
#include "form/replay_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/files/atomic_file.h"
#include "engine/files/gzip.h"
#include "engine/files/regular_file.h"
#include "form/file_reasons.h"

namespace rejeu {

namespace {

constexpr std::string_view kEntete = "tubrix-replay";
constexpr float kPlaceMax = 1e6f;
// The largest value a 16-bit side can hold, as Suite stores them.
constexpr int kCoteMax = 0xFFFF;

// clang-format off
struct NomChemin { Chemin chemin; std::string_view nom; };
// Read in both directions: nomDe writes the names and nomme looks them up. A value without an
// entry would be written as "chemin " with nothing after it, which the reader refuses for its
// trailing space.
constexpr NomChemin kChemins[] = {
    {Chemin::Partie, "partie"}, {Chemin::Suivant, "suivant"}, {Chemin::Reessayer, "reessayer"}};
struct NomGeste { Pointeur::Geste geste; std::string_view nom; };
constexpr NomGeste kGestes[] = {
    {Pointeur::Geste::Enfonce, "enfonce"}, {Pointeur::Geste::Bouge, "bouge"},
    {Pointeur::Geste::Relache, "relache"}};
// clang-format on

// By their bits: -0 is not 0. (The browser's C++ library has no std::bit_cast.)
bool memesBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A whole number as one ("320", not "3.2e+02"); else the fewest significant digits, nine at
// most, that read back as the same single-precision value, bit for bit.
std::string reel(float v) {
    char texte[32];
    if (std::abs(v) < 1e9f && v == std::trunc(v) && !(v == 0.0f && std::signbit(v))) {
        std::snprintf(texte, sizeof texte, "%.0f", static_cast<double>(v));
        return texte;
    }
    // 0.1f stops at one digit, as "0.1"; a third needs eight, "0.33333334". The value must be
    // finite, since decimalLu refuses the words printed for infinities and NaN.
    for (int chiffres = 1; chiffres <= 9; ++chiffres) {
        std::snprintf(texte, sizeof texte, "%.*g", chiffres, static_cast<double>(v));
        if (memesBits(std::strtof(texte, nullptr), v)) break;
    }
    return texte;
}

// Whether `vers` is written exactly as `depuis` plus a difference, as the reader adds it.
bool ecartExact(float depuis, float vers) {
    // Rounding can lose the target: from 1000000 to 0.01 the difference rounds to -1000000, and
    // adding it back gives 0. Such a move needs a "repere" line.
    const float ecart = vers - depuis;
    return std::isfinite(ecart) && memesBits(depuis + ecart, vers);
}

// Seventeen significant digits read back as the same double.
std::string double17(double v) {
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.17g", v);
    return texte;
}

std::string glissement(char axe, const std::optional<Glissement>& g) {
    // No glide means no line at all; glissementLu finds out by looking at how the next line
    // begins.
    if (!g) return {};
    return std::string("glisse ") + axe + " " + reel(g->depart) + " " + reel(g->arrivee) + " " +
           double17(g->duree) + " " + double17(g->ecoule) + "\n";
}

std::string vecteur(engine::Vec3 v) {
    return reel(v.x) + " " + reel(v.y) + " " + reel(v.z);
}

const char* drapeau(bool v) {
    return v ? "1" : "0";
}

std::string_view nomDe(Chemin chemin) {
    for (const NomChemin& n : kChemins)
        if (n.chemin == chemin) return n.nom;
    return {};
}

std::string_view nomDe(Pointeur::Geste geste) {
    for (const NomGeste& n : kGestes)
        if (n.geste == geste) return n.nom;
    return {};
}

// The inputs' lines, each written against the one before it: the timer events since it, and
// the pointer's move since where it last was. A drag then writes small numbers that repeat,
// which compress to a byte or two an input.
class EcritureEntrees {
  public:
    explicit EcritureEntrees(std::string& out) : out_(out) {}

    void ecrire(const Evenement& e) {
        // Inputs must come in order of `avant`, because this unsigned difference would wrap on a
        // step back. Inputs at 100, 100 and 130 are written with 100, 0 and 30.
        ecart_ = e.avant - avant_;
        avant_ = e.avant;
        // The object is its own visitor, so each kind of input needs an overload below. ecart_ is
        // set first because ligne writes it.
        std::visit(*this, e.entree);
    }

    void operator()(const Pointeur& p) {
        // -0 is written as 0: the same place, and one way to write it.
        const float x = p.x + 0.0f, y = p.y + 0.0f;
        // The size starts at 0 by 0, so the first pointer with a real view size writes a "vue"
        // line, which the reader requires before any pointer.
        if (p.largeur != largeur_ || p.hauteur != hauteur_) {
            out_ += "vue " + std::to_string(p.largeur) + " " + std::to_string(p.hauteur) + "\n";
            largeur_ = p.largeur;
            hauteur_ = p.hauteur;
        }
        // Restates the position in full when either difference would not add back exactly. The
        // input that follows then writes "0 0" as its move.
        if (!ecartExact(x_, x) || !ecartExact(y_, y)) {
            out_ += "repere " + reel(x) + " " + reel(y) + "\n";
            x_ = x;
            y_ = y;
        }
        // The differences are the ones ecartExact has just tested, so the reader lands on the same
        // bits and no error builds up along a drag.
        ligne(nomDe(p.geste)) +=
            std::string(" ") + drapeau(p.gauche) + " " + reel(x - x_) + " " + reel(y - y_) + "\n";
        x_ = x;
        y_ = y;
    }
    void operator()(const Direction& d) {
        ligne("direction") += " " + std::to_string(d.direction) + " " + drapeau(d.appuye) + "\n";
    }
    void operator()(const Manette& m) {
        ligne("manette") += std::string(m.horizontal ? " h " : " v ") + reel(m.valeur) + "\n";
    }
    void operator()(const AttentionPerdue&) { ligne("attention") += "\n"; }
    void operator()(const Acceleration& a) {
        ligne("acceleration") += std::string(" ") + drapeau(a.active) + "\n";
    }
    void operator()(const RetourAuCentre& r) {
        ligne("retour") += std::string(" ") + drapeau(r.actif) + "\n";
    }

  private:
    // Starts the input's line and hands back the whole output, so the caller's += adds the values
    // to that same line.
    std::string& ligne(std::string_view sorte) {
        out_ += std::to_string(ecart_);
        out_ += ' ';
        out_ += sorte;
        return out_;
    }

    std::string& out_;
    // These mirror the reader's Suite: both begin at zero and change on the same lines. If one
    // side changed alone, every later difference would be read against the wrong base.
    std::uint32_t avant_ = 0, ecart_ = 0;
    std::uint16_t largeur_ = 0, hauteur_ = 0;
    float x_ = 0.0f, y_ = 0.0f;
};

// --- Reading: a text split into lines, each into words, every value checked.

class Erreur {
  public:
    // Takes the finished message. Lignes::erreur puts the line number in front; lireTout throws
    // without one when the header or format is wrong.
    explicit Erreur(std::string texte) : texte_(std::move(texte)) {}
    const std::string& texte() const { return texte_; }

  private:
    std::string texte_;
};

// Hands out views into the text it was given, so that text must outlive the words.
class Lignes {
  public:
    explicit Lignes(std::string_view texte) : reste_(texte) {}

    // The next line's words; throws at the end of the text.
    std::vector<std::string_view> suivante() {
        // Every line must end in a newline, the last included, so a file cut short is caught here
        // or just below.
        if (reste_.empty()) throw erreur("le fichier s'arrête avant sa dernière ligne");
        const std::size_t fin = reste_.find('\n');
        if (fin == std::string_view::npos)
            throw erreur("le fichier s'arrête au milieu d'une ligne");
        const std::string_view ligne = reste_.substr(0, fin);
        reste_.remove_prefix(fin + 1);
        ++numero_;
        std::vector<std::string_view> mots;
        // Exactly one space may separate words. "a  b" and a leading space both give an empty word
        // and are refused; "a " is caught by the check after the push, since the loop would
        // otherwise end without noticing. An empty line gives no words, so callers must check
        // before using m[0].
        for (std::size_t debut = 0; debut < ligne.size();) {
            const std::size_t espace = std::min(ligne.find(' ', debut), ligne.size());
            if (espace == debut) throw erreur("deux espaces de suite");
            mots.push_back(ligne.substr(debut, espace - debut));
            debut = espace + 1;
            if (espace + 1 == ligne.size()) throw erreur("une espace en fin de ligne");
        }
        return mots;
    }
    bool fini() const { return reste_.empty(); }
    // Whether the next line begins with `debut`.
    bool suivanteCommencePar(std::string_view debut) const { return reste_.starts_with(debut); }
    Erreur erreur(const std::string& quoi) const {
        return Erreur("ligne " + std::to_string(numero_) + " : " + quoi);
    }

  private:
    std::string_view reste_;
    int numero_ = 0;
};

template <typename Entier>
Entier entier(const Lignes& l, std::string_view mot, Entier min, Entier max, int base = 10) {
    Entier v{};
    const auto [fin, e] = std::from_chars(mot.data(), mot.data() + mot.size(), v, base);
    // from_chars reads "12a" as 12 and stops at the "a", so the end is compared too. A number too
    // big for the type, such as 70000 for 16 bits, comes back as an error code.
    if (e != std::errc() || fin != mot.data() + mot.size() || v < min || v > max)
        throw l.erreur("\"" + std::string(mot) + "\" n'est pas un nombre possible à cet endroit");
    return v;
}

// strtof, which every C library has (a browser's C++ library reads no floats with from_chars),
// given only the characters of a decimal number: no hexadecimal float, no "inf" or "nan", and
// under a locale with a decimal comma a number is refused rather than misread. A value too
// small for a float reads as the nearest one, as written numbers always are.
template <typename Reel, Reel (*convertir)(const char*, char**)>
Reel decimalLu(const Lignes& l, std::string_view mot) {
    constexpr std::size_t kLongueurMax = 64;
    // The word is a view into the middle of a line, and strtof and strtod need a terminated
    // string. The length limit leaves ample room for double17, which writes 24 characters at most.
    const std::string texte(mot.substr(0, kLongueurMax));
    const bool decimal = !mot.empty() && mot.size() <= kLongueurMax &&
                         mot.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
    char* fin = nullptr;
    const Reel v = decimal ? convertir(texte.c_str(), &fin) : Reel{};
    // The character test lets "1-2" through, but the conversion stops at the "-" and the end check
    // refuses it. "1e99" read as a float becomes infinite and fails the last test.
    if (!decimal || fin != texte.c_str() + texte.size() || !std::isfinite(v))
        throw l.erreur("\"" + std::string(mot) + "\" n'est pas un nombre fini");
    return v;
}

float reelLu(const Lignes& l, std::string_view mot) {
    return decimalLu<float, std::strtof>(l, mot);
}

std::uint32_t hexadecimal(const Lignes& l, std::string_view mot) {
    // Matches the fixed width that empreinteEnTexte writes, leading zeros included.
    if (mot.size() != 8) throw l.erreur("une empreinte a 8 chiffres hexadécimaux");
    return entier<std::uint32_t>(l, mot, 0, 0xFFFFFFFFu, 16);
}

bool drapeauLu(const Lignes& l, std::string_view mot) {
    if (mot == "1") return true;
    if (mot == "0") return false;
    throw l.erreur("\"" + std::string(mot) + "\" n'est ni 0 ni 1");
}

engine::Vec3 vecteurLu(const Lignes& l, const std::vector<std::string_view>& m, std::size_t i) {
    // The caller must already know that words i to i + 2 exist, as champ ensures.
    return {reelLu(l, m[i]), reelLu(l, m[i + 1]), reelLu(l, m[i + 2])};
}

// A line "clé valeurs..." with exactly `valeurs` values after the key.
std::vector<std::string_view> champ(Lignes& l, std::string_view cle, std::size_t valeurs) {
    auto m = l.suivante();
    // Once this passes, callers may index m[1] to m[valeurs] without checking again.
    if (m.empty() || m[0] != cle || m.size() != valeurs + 1)
        throw l.erreur("\"" + std::string(cle) + "\" suivi de " + std::to_string(valeurs) +
                       " valeurs était attendu");
    return m;
}

// A glide on axis `axe`, when the next line is one.
std::optional<Glissement> glissementLu(Lignes& l, char axe) {
    // Only looks ahead, so a line for the other axis or the next field stays unread for the
    // following call.
    if (!l.suivanteCommencePar(std::string("glisse ") + axe + " ")) return std::nullopt;
    const auto m = champ(l, "glisse", 5);
    const Glissement g{reelLu(l, m[2]), reelLu(l, m[3]), decimalLu<double, std::strtod>(l, m[4]),
                       decimalLu<double, std::strtod>(l, m[5])};
    // A glide that has used up its time is refused: a duration of 0.3 with 0.3 elapsed fails, with
    // 0.2 it passes.
    if (g.duree <= 0.0 || g.ecoule < 0.0 || g.ecoule >= g.duree)
        throw l.erreur("un glissement en cours a une durée et n'est pas fini");
    return g;
}

// Gives a null pointer for an unknown word, so entreeLue can go on to the other kinds of input;
// nomme throws instead.
template <typename Table>
auto trouve(const Table& table, std::string_view mot) -> decltype(&table[0]) {
    for (const auto& entree : table)
        if (entree.nom == mot) return &entree;
    return nullptr;
}

template <typename Table>
auto nomme(const Lignes& l, const Table& table, std::string_view mot) {
    if (const auto* entree = trouve(table, mot)) return *entree;
    throw l.erreur("\"" + std::string(mot) + "\" n'est pas un nom connu à cet endroit");
}

// A place the ray's arithmetic stays finite for: within a million pixels of the view.
bool placePossible(float v) {
    return std::isfinite(v) && std::abs(v) <= kPlaceMax;
}

float place(const Lignes& l, float v) {
    if (!placePossible(v))
        throw l.erreur("le pointeur est à plus d'un million de pixels de la vue");
    return v;
}

// What the inputs' lines are read against: the timer events of the input before, the view's
// size and where the pointer last was.
struct Suite {
    std::uint32_t avant = 0;
    std::uint16_t largeur = 0, hauteur = 0;
    float x = 0.0f, y = 0.0f;
};

// The line's word `cle` is followed by exactly `n` values.
void prend(const Lignes& l, const std::vector<std::string_view>& m, std::size_t cle,
           std::size_t n) {
    if (m.size() != cle + 1 + n)
        throw l.erreur("\"" + std::string(m[cle]) + "\" prend " + std::to_string(n) + " valeurs");
}

// A line that sets what the next inputs are read against, if this one is.
bool repereLu(const Lignes& l, const std::vector<std::string_view>& m, Suite& suite) {
    // The line must have at least one word, which lireTout checks first. Sizes start at 1, so a
    // width of 0 in Suite keeps meaning that no "vue" has been read.
    if (m[0] == "vue") {
        prend(l, m, 0, 2);
        suite.largeur = entier<std::uint16_t>(l, m[1], 1, kCoteMax);
        suite.hauteur = entier<std::uint16_t>(l, m[2], 1, kCoteMax);
        return true;
    }
    if (m[0] == "repere") {
        prend(l, m, 0, 2);
        suite.x = place(l, reelLu(l, m[1]));
        suite.y = place(l, reelLu(l, m[2]));
        return true;
    }
    return false;
}

float deplace(const Lignes& l, float& depuis, std::string_view ecart) {
    // Moves the running position itself, and checks the sum rather than the step: from 999999, a
    // move of 2 is refused although 2 alone is fine.
    depuis = place(l, depuis + reelLu(l, ecart));
    return depuis;
}

Entree entreeLue(const Lignes& l, const std::vector<std::string_view>& m, Suite& suite) {
    // The caller has checked that there are two words or more. Each branch then checks its own
    // count before it touches m[2] and beyond.
    const std::string_view type = m[1];
    auto attendu = [&](std::size_t n) { prend(l, m, 1, n); };
    if (const NomGeste* geste = trouve(kGestes, type)) {
        attendu(3);
        if (suite.largeur == 0) throw l.erreur("un pointeur vient après la taille de sa vue");
        const bool gauche = drapeauLu(l, m[2]);
        // x and y are read in separate statements, so the running position is updated in the order
        // the values are written.
        const float x = deplace(l, suite.x, m[3]);
        const float y = deplace(l, suite.y, m[4]);
        return Pointeur{geste->geste, gauche, suite.largeur, suite.hauteur, x, y};
    }
    if (type == "direction") {
        attendu(2);
        return Direction{entier<std::uint8_t>(l, m[2], 0, 3), drapeauLu(l, m[3])};
    }
    if (type == "manette") {
        attendu(2);
        if (m[2] != "h" && m[2] != "v") throw l.erreur("un axe est h ou v");
        const float valeur = reelLu(l, m[3]);
        if (valeur < -1.0f || valeur > 1.0f) throw l.erreur("un manche penche de -1 à 1");
        return Manette{m[2] == "h", valeur};
    }
    if (type == "attention") {
        attendu(0);
        return AttentionPerdue{};
    }
    if (type == "acceleration") {
        attendu(1);
        return Acceleration{drapeauLu(l, m[2])};
    }
    if (type == "retour") {
        attendu(1);
        return RetourAuCentre{drapeauLu(l, m[2])};
    }
    throw l.erreur("\"" + std::string(type) + "\" n'est pas une commande connue");
}

Rejeu lireTout(std::string_view texte) {
    Lignes l(texte);
    Rejeu r;
    const auto entete = l.suivante();
    if (entete.size() != 2 || entete[0] != kEntete) throw Erreur("ce n'est pas un rejeu de Tubrix");
    const int format = entier<int>(l, entete[1], 1, 1'000'000);
    // Checked before anything else is read, because the lines that follow may differ in another
    // format. The message says which side is newer.
    if (format != kVersionFormat)
        throw Erreur(std::string("ce rejeu vient d'une version plus ") +
                     (format > kVersionFormat ? "récente" : "ancienne") + " de Tubrix (format " +
                     std::to_string(format) + ")");
    // Copied into a string, since the words point into a text that may be gone once lire returns.
    r.versionJeu = std::string(champ(l, "jeu", 1)[1]);
    const auto niveau = champ(l, "niveau", 2);
    r.depart.niveau = entier<std::int32_t>(l, niveau[1], 1, 1'000'000);
    r.depart.empreinte = hexadecimal(l, niveau[2]);
    r.depart.chemin = nomme(l, kChemins, champ(l, "chemin", 1)[1]).chemin;
    r.depart.nbVie = entier<std::int32_t>(l, champ(l, "vies", 1)[1], 0, 1'000'000);
    r.depart.gagne = drapeauLu(l, champ(l, "gagne", 1)[1]);
    r.depart.raquette = vecteurLu(l, champ(l, "raquette", 3), 1);
    r.depart.ancre = vecteurLu(l, champ(l, "ancre", 3), 1);
    // x comes before y, as ecrire writes them. In the other order the "glisse x" line would be
    // left over and refused where "acceleration" is expected.
    r.depart.glissementX = glissementLu(l, 'x');
    r.depart.glissementY = glissementLu(l, 'y');
    r.depart.acceleration = drapeauLu(l, champ(l, "acceleration", 1)[1]);
    r.depart.retourAuCentre = drapeauLu(l, champ(l, "retour", 1)[1]);
    const auto issue = champ(l, "issue", 5);
    if (issue[1] != "gagne" && issue[1] != "perdu") throw l.erreur("un niveau est gagné ou perdu");
    r.fin.issue = issue[1] == "gagne" ? Issue::Gagne : Issue::Perdu;
    // Read before the inputs because it bounds their counts in the loop below.
    r.fin.evenementsMinuterie = entier<std::uint32_t>(l, issue[2], 0, 0xFFFFFFFFu);
    r.fin.nbRebond = entier<std::int32_t>(l, issue[3], 0, 0x7FFFFFFF);
    r.fin.nbViePerdue = entier<std::int32_t>(l, issue[4], 0, 0x7FFFFFFF);
    r.fin.trace = hexadecimal(l, issue[5]);
    r.fin.record = drapeauLu(l, champ(l, "record", 1)[1]);
    if (r.fin.record && r.fin.issue != Issue::Gagne) throw l.erreur("un record est gagné");
    Suite suite;
    for (;;) {
        const auto m = l.suivante();
        // An input has at least two words, so this single word can't be mistaken for one.
        if (m.size() == 1 && m[0] == "fin") break;
        // These lines only update `suite`; they add no input and don't count towards the limit.
        if (!m.empty() && repereLu(l, m, suite)) continue;
        if (m.size() < 2) throw l.erreur("une commande a son compte d'événements et sa sorte");
        if (r.evenements.size() == kEvenementsMax)
            throw l.erreur("trop de commandes pour un niveau");
        // The upper bound is what remains of the level's total: with 500 in all and 480 reached,
        // at most 20 is accepted. The sum therefore never passes the total, and neither the
        // addition nor the subtraction can wrap.
        suite.avant += entier<std::uint32_t>(l, m[0], 0, r.fin.evenementsMinuterie - suite.avant);
        r.evenements.push_back({suite.avant, entreeLue(l, m, suite)});
    }
    // Refuses anything after "fin", even an empty line.
    if (!l.fini()) throw l.erreur("quelque chose suit la dernière ligne");
    return r;
}

}  // namespace

// Applies the reader's limits to a pointer before it is recorded. ecrire doesn't check them, so a
// position beyond them would be written and then refused by lire.
bool pointeurPossible(int largeur, int hauteur, float x, float y) {
    auto cote = [](int n) { return n >= 1 && n <= kCoteMax; };
    return cote(largeur) && cote(hauteur) && placePossible(x) && placePossible(y);
}

std::string empreinteEnTexte(std::uint32_t empreinte) {
    // Eight digits and the terminator: 0x2a gives "0000002a".
    char texte[9];
    std::snprintf(texte, sizeof texte, "%08x", static_cast<unsigned>(empreinte));
    return texte;
}

const char* versionJeu() {
    return TUBRIX_VERSION;
}

std::string ecrire(const Rejeu& r) {
    const Depart& d = r.depart;
    std::string out;
    // Only an estimate to spare reallocations; the string still grows if the inputs take more.
    out.reserve(512 + 24 * r.evenements.size());
    out += std::string(kEntete) + " " + std::to_string(kVersionFormat) + "\n";
    // The version must be a single word without spaces, as champ accepts exactly one value here.
    out += "jeu " + r.versionJeu + "\n";
    out += "niveau " + std::to_string(d.niveau) + " " + empreinteEnTexte(d.empreinte) + "\n";
    out += "chemin " + std::string(nomDe(d.chemin)) + "\n";
    out += "vies " + std::to_string(d.nbVie) + "\n";
    out += std::string("gagne ") + drapeau(d.gagne) + "\n";
    out += "raquette " + vecteur(d.raquette) + "\n";
    out += "ancre " + vecteur(d.ancre) + "\n";
    out += glissement('x', d.glissementX) + glissement('y', d.glissementY);
    out += std::string("acceleration ") + drapeau(d.acceleration) + "\n";
    out += std::string("retour ") + drapeau(d.retourAuCentre) + "\n";
    out += std::string("issue ") + (r.fin.issue == Issue::Gagne ? "gagne " : "perdu ") +
           std::to_string(r.fin.evenementsMinuterie) + " " + std::to_string(r.fin.nbRebond) + " " +
           std::to_string(r.fin.nbViePerdue) + " " + empreinteEnTexte(r.fin.trace) + "\n";
    out += std::string("record ") + drapeau(r.fin.record) + "\n";
    // One writer serves the whole list, because each line depends on the input before it.
    EcritureEntrees entrees(out);
    for (const Evenement& e : r.evenements) entrees.ecrire(e);
    out += "fin\n";
    return out;
}

Lecture lire(std::string_view octets) {
    if (octets.size() > kTailleMax) return {{}, "le fichier est trop grand pour un rejeu"};
    // Declared outside the block because `octets` points into it after decompression, until
    // lireTout is done. Text that isn't gzipped is read as it stands.
    engine::Gunzipped texte;
    if (engine::looksGzipped(octets)) {
        // The limit on the decompressed text is separate from the file's, since a small file can
        // expand to a very large one.
        texte = engine::gunzipped(octets, kTexteMax);
        if (texte.ending == engine::GunzipEnding::TooLarge)
            return {{}, "le fichier décompressé est trop grand pour un rejeu"};
        if (texte.ending == engine::GunzipEnding::Damaged)
            return {{}, "le fichier compressé est abîmé ou incomplet"};
        octets = texte.bytes;
    }
    try {
        return {lireTout(octets), {}};
    } catch (const Erreur& e) {
        return {{}, e.texte()};
    }
}

std::filesystem::path fichierDuRecord(const std::filesystem::path& fichierResultats,
                                      std::int32_t niveau) {
    // The replays sit in a folder beside the results file, one per level: level 3 is
    // "niveau-3.replay".
    return fichierResultats.parent_path() / "tubrix-replays" /
           ("niveau-" + std::to_string(niveau) + ".replay");
}

Lecture lireFichier(const std::filesystem::path& fichier) {
    const engine::FileContents contenu = engine::readRegularFile(fichier, kTailleMax);
    // The third value sets a missing file apart from one that exists but can't be read.
    if (contenu.ending == engine::ReadEnding::Missing) return {{}, "il n'y a pas de fichier", true};
    if (contenu.ending != engine::ReadEnding::Whole)
        return {{}, raisonDeLecture(contenu.ending, contenu.error, "4 Mio")};
    return lire(contenu.bytes);
}

void ecrireFichier(const std::filesystem::path& fichier, const Rejeu& rejeu) {
    // The whole text is built and compressed before the file is touched.
    engine::replaceFileAtomically(fichier, engine::gzipped(ecrire(rejeu)));
}

}  // namespace rejeu
