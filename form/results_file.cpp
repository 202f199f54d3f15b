#include "form/results_file.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace resultats {

Lecture lire(std::string_view octets, const std::string& codeset) {
    const engine::DecodedText texte = engine::decodeText(octets, codeset);
    return {engine::splitLines(texte.utf8), texte.encoding, texte.problem};
}

Lecture lireFichier(const std::filesystem::path& fichier, const std::string& codeset) {
    std::error_code erreur;
    if (std::filesystem::is_directory(fichier, erreur))
        return {{}, engine::TextEncoding::System, "c'est un dossier"};
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux) return {{}, engine::TextEncoding::System, "le fichier ne peut pas être ouvert"};
    const std::string octets{std::istreambuf_iterator<char>(flux), {}};
    if (flux.bad()) return {{}, engine::TextEncoding::System, "la lecture a échoué"};
    return lire(octets, codeset);
}

std::string ecrire(const std::vector<std::string>& entrees, engine::TextEncoding encodage,
                   const std::string& codeset) {
    std::string texte;
    for (const std::string& entree : entrees) texte += entree + "\r\n";
    return engine::encodeText(texte, encodage, codeset);
}

std::int32_t commeNombre(const std::string& entree) {
    std::string_view chiffres = entree;
    // A sign is part of a number, but only one, and only before a digit.
    if (chiffres.starts_with('+')) chiffres.remove_prefix(1);
    const std::string_view sansSigne = chiffres.starts_with('-') ? chiffres.substr(1) : chiffres;
    if (sansSigne.empty() || sansSigne.front() < '0' || sansSigne.front() > '9') return 0;
    std::int32_t valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
    if (erreur != std::errc() || fin != chiffres.data() + chiffres.size()) return 0;
    return valeur;
}

}  // namespace resultats
