#include "form/results_file.h"

#include <algorithm>
#include <charconv>

namespace resultats {

std::vector<std::string> Lecture::entrees() const {
    std::vector<std::string> e;
    e.reserve(lignes.size());
    for (const engine::TextLine& ligne : lignes) e.push_back(ligne.utf8);
    return e;
}

std::size_t Lecture::illisibles() const {
    return static_cast<std::size_t>(std::count_if(
        lignes.begin(), lignes.end(), [](const engine::TextLine& l) { return !l.decoded; }));
}

namespace {

// A line as a rewrite gives it back: the bytes it was read from while its text is unchanged.
// A UTF-16 line cut to an odd number of bytes cannot go back as it was: its bytes would shift
// every line end after it. It is written from its text instead.
std::string ligneReecrite(const std::string& entree, const engine::TextLine* lue,
                          engine::TextEncoding encodage, const std::string& codeset) {
    const bool inchangee =
        lue && lue->utf8 == entree && lue->raw.size() % engine::unitWidth(encodage) == 0;
    return inchangee ? lue->raw : engine::encodeText(entree, encodage, codeset);
}

// Keeps the lines whose rewrite fits in kTailleMax with room for the game's counts; true when
// some had to go.
bool garderCeQuiTient(Lecture& lecture, const std::string& codeset) {
    const std::size_t finDeLigne = engine::encodeText("\r\n", lecture.encodage, codeset).size();
    std::size_t taille = engine::byteOrderMark(lecture.encodage, codeset).size();
    for (std::size_t i = 0; i < lecture.lignes.size(); ++i) {
        const engine::TextLine& ligne = lecture.lignes[i];
        taille += ligneReecrite(ligne.utf8, &ligne, lecture.encodage, codeset).size() + finDeLigne;
        if (taille > kTailleMax - kPlaceDesComptes) {
            lecture.lignes.resize(i);
            return true;
        }
    }
    return false;
}

}  // namespace

Lecture lire(std::string_view octets, const std::string& codeset) {
    engine::DecodedLines texte = engine::decodeLines(octets, codeset);
    Lecture lecture;
    lecture.lignes = std::move(texte.lines);
    lecture.encodage = texte.encoding;
    lecture.sansMarque = texte.markMissing;
    lecture.fin = engine::ReadEnding::Whole;
    return lecture;
}

Lecture lireFichier(const std::filesystem::path& fichier, const std::string& codeset) {
    const engine::FileContents contenu = engine::readRegularFile(fichier, kTailleMax);
    Lecture lecture;
    if (!contenu.bytes.empty()) lecture = lire(contenu.bytes, codeset);
    lecture.fin = contenu.ending;
    lecture.erreur = contenu.error;
    const bool coupe = contenu.ending == engine::ReadEnding::ReadFailed ||
                       contenu.ending == engine::ReadEnding::TooLarge;
    if (coupe && !lecture.lignes.empty() &&
        !engine::endsWithLineEnd(contenu.bytes, lecture.encodage))
        lecture.lignes.pop_back();
    if (garderCeQuiTient(lecture, codeset)) lecture.fin = engine::ReadEnding::TooLarge;
    return lecture;
}

std::string ecrire(const std::vector<std::string>& entrees, const Lecture& origine,
                   const std::string& codeset) {
    const engine::TextEncoding encodage = origine.encodage;
    const std::string finDeLigne = engine::encodeText("\r\n", encodage, codeset);
    std::string octets = engine::byteOrderMark(encodage, codeset);
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const engine::TextLine* lue = i < origine.lignes.size() ? &origine.lignes[i] : nullptr;
        octets += ligneReecrite(entrees[i], lue, encodage, codeset);
        octets += finDeLigne;
    }
    return octets;
}

std::vector<std::string> fusionner(const std::vector<std::string>& ici,
                                   const std::vector<std::string>& surDisque) {
    std::vector<std::string> fusion = ici.size() >= surDisque.size() ? ici : surDisque;
    for (std::size_t i = 0; i < std::min(ici.size(), surDisque.size()); ++i)
        fusion[i] = commeNombre(ici[i]) < commeNombre(surDisque[i]) ? ici[i] : surDisque[i];
    return fusion;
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
