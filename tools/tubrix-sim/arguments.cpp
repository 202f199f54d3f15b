/*
 * Splits script lines into words and turns words into range-checked numbers. The count checks take
 * the word list with the command at its front, while the number readers take one word, its bounds
 * and a name for the message. Failed checks throw ErreurLigne with text fit to show, and no state
 * is kept between calls.
 */
#include "tools/tubrix-sim/arguments.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace sim {

namespace {
// %g drops trailing zeros, so a bound of 0.5 reads "0.5" and not "0.500000".
std::string court(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

std::vector<std::string> mots(const std::string& ligne) {
    std::istringstream in(ligne);
    std::vector<std::string> out;
    for (std::string mot; in >> mot;) out.push_back(mot);
    return out;
}

std::string resteApresCommande(const std::string& ligne) {
    constexpr const char* kBlancs = " \t";
    const std::size_t commande = ligne.find_first_not_of(kBlancs);
    // A blank line or a lone command gives an empty string; otherwise inner and trailing blanks
    // are kept.
    if (commande == std::string::npos) return {};
    const std::size_t finCommande = ligne.find_first_of(kBlancs, commande);
    if (finCommande == std::string::npos) return {};
    const std::size_t reste = ligne.find_first_not_of(kBlancs, finCommande);
    return reste == std::string::npos ? std::string() : ligne.substr(reste);
}

void arguments(const std::vector<std::string>& m, std::size_t count, const char* usage) {
    arguments(m, count, count, usage);
}

void arguments(const std::vector<std::string>& m, std::size_t min, std::size_t max,
               const char* usage) {
    // The command itself counts as a word, hence the + 1: a min of 1 and max of 2 accept two or
    // three words.
    if (m.size() < min + 1 || m.size() > max + 1) throw ErreurLigne(std::string("usage: ") + usage);
}

long entier(const std::string& texte, long min, long max, const char* quoi) {
    long value = 0;
    // from_chars takes no leading blank or plus sign, and reports overflow as an error; comparing
    // `end` refuses "12a".
    const auto [end, error] = std::from_chars(texte.data(), texte.data() + texte.size(), value);
    if (error != std::errc() || end != texte.data() + texte.size() || value < min || value > max)
        throw ErreurLigne(std::string(quoi) + " must be a whole number from " +
                          std::to_string(min) + " to " + std::to_string(max) + ", not \"" + texte +
                          "\"");
    return value;
}

double reel(const std::string& texte, double min, double max, const char* quoi) {
    double value = 0;
    const auto [end, error] = std::from_chars(texte.data(), texte.data() + texte.size(), value);
    // Negating the range test also refuses NaN, which from_chars can read and which would pass a
    // plain "below min or above max" test.
    if (error != std::errc() || end != texte.data() + texte.size() ||
        !(value >= min && value <= max))
        throw ErreurLigne(std::string(quoi) + " must be a number from " + court(min) + " to " +
                          court(max) + ", not \"" + texte + "\"");
    return value;
}

}  // namespace sim
