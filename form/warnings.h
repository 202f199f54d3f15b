#pragma once

// What the player is told about their files, each cause at most once a run: in the banner at
// the top of the window, and to the program's hook (standard error without one). The system's
// own words, which mean little to a player, go to standard error only.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form/warning_banner.h"

enum class Avertissement : std::uint8_t {
    SansDossier,
    LienMort,
    PasUnFichier,
    LectureIncomplete,
    LignesIllisibles,
    CopieGardee,
    CopieImpossible,
    EcritureImpossible,
    ListeDesDossiers,
    LienEtranger,
    EncodageDevine,
    ReglagesIllisibles,
    ReglagesNonEnregistres,
    ReglagesGardes,
    RejeuNonEnregistre,
    RejeuIllisible,
};

class Avertissements {
  public:
    using Crochet = std::function<void(const std::string&)>;

    explicit Avertissements(Crochet crochet);

    // Where the player reads them, once it is built over every other overlay; it must outlive
    // this. What was said before it was built shows there then.
    void montrerDans(BandeauAvertissements& bandeau);

    // Once a run for each cause, and for a cause that can be about several files (`sujet`,
    // the file), once a run for each of them.
    void avertir(Avertissement cause, const std::string& message, const std::string& detail = {},
                 const std::string& sujet = {});

  private:
    BandeauAvertissements* bandeau_ = nullptr;
    Crochet crochet_;
    std::set<std::pair<Avertissement, std::string>> avertis_;
    std::vector<std::string> enAttente_;  // said before there was a banner
};
