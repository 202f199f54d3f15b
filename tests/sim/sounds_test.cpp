// The sounds tubrix-sim reports, tick by tick, against what the game visibly did in that tick:
// a bounce at the first frame of each contact with the paddle (its flash starting), a bonus and
// a lost life once, when they happen, and a won level once.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

// What a tick changed that a player sees, as the test reads it from the form.
struct Vu {
    bool eclairRaquette = false;  // the paddle's flash at its first colour: a contact now
    std::int32_t nbVie = 0;
    bool gagne = false;
    std::vector<int> bonus;  // tags still to be taken, in child order
};

Vu voir(TfPrincipale& f) {
    Vu v{f.raquetteJoueur->color() == 0xFF00FF7F, f.nbVie, f.gagne, {}};
    for (const auto& enfant : f.zoneJeu->children())
        if (enfant->name() != "raquetteJoueur") v.bonus.push_back(enfant->tag);
    return v;
}

using Entendu = std::pair<long, std::string>;  // tick and sound

// What should be heard at `tick`, given the ticks of the paddle's latest contact frames.
void attendre(const Vu& avant, const Vu& apres, long tick, long& dernierContact,
              std::vector<Entendu>& attendus) {
    constexpr auto kSilence = static_cast<long>(kTramesDeSilence);
    if (apres.eclairRaquette) {
        if (tick - dernierContact > kSilence) attendus.emplace_back(tick, "rebond");
        dernierContact = tick;
    }
    static const char* const kBonus[] = {"", "", "agrandir", "reduire", "vie"};
    for (std::size_t i = 0; i < avant.bonus.size() && i < apres.bonus.size(); ++i)
        if (avant.bonus[i] >= 2 && avant.bonus[i] <= 4 && apres.bonus[i] == 0)
            attendus.emplace_back(tick, kBonus[avant.bonus[i]]);
    if (apres.nbVie < avant.nbVie) attendus.emplace_back(tick, "viePerdue");
    if (apres.gagne && !avant.gagne) attendus.emplace_back(tick, "niveauGagne");
}

// The sounds of one state line, among those the test follows.
void entendre(const std::string& etat, long tick, std::vector<Entendu>& entendus) {
    static const std::set<std::string> kSuivis = {"rebond", "agrandir",  "reduire",
                                                  "vie",    "viePerdue", "niveauGagne"};
    static const std::regex kSon(R"re("name":"([A-Za-z]+)")re");
    const auto debut = etat.find("\"sounds\":[");
    ASSERT_NE(debut, std::string::npos) << etat;
    const std::string sons = etat.substr(debut, etat.find(']', debut) - debut);
    for (std::sregex_iterator it(sons.begin(), sons.end(), kSon), fin; it != fin; ++it)
        if (kSuivis.count((*it)[1])) entendus.emplace_back(tick, (*it)[1]);
}

struct Partie {
    const char* nom;
    bool autoplay;
    std::vector<std::string> aEntendre;  // each at least once, so the run proves something
};

TEST(SimSounds, EachEventIsHeardAtItsTickAndOnlyThen) {
    const Partie parties[] = {
        {"the bot plays level 1", true, {"rebond", "niveauGagne"}},
        {"nobody plays level 1", false, {"rebond", "agrandir", "viePerdue", "niveauGagne"}},
    };
    for (const Partie& p : parties) {
        SCOPED_TRACE(p.nom);
        const tubrix_test::DossierTemporaire documents;
        Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                       OptionsSimulateur{.documents = documents.chemin()});
        std::ostringstream ignore;
        for (const char* ligne : {"click affichage3D", "tick 1", "click Button1"})
            ASSERT_TRUE(sim.executer(ligne, 0, ignore)) << ligne;
        ASSERT_TRUE(sim.executer(p.autoplay ? "autoplay on" : "autoplay off", 0, ignore));
        std::vector<Entendu> attendus, entendus;
        long dernierContact = -100;
        Vu avant = voir(sim.formulaire());
        for (long tick = 1; tick <= 6000 && !sim.formulaire().gagne; ++tick) {
            std::ostringstream etat;
            ASSERT_TRUE(sim.executer("tick 1", 0, etat));
            ASSERT_TRUE(sim.executer("state", 0, etat));
            const Vu apres = voir(sim.formulaire());
            attendre(avant, apres, tick, dernierContact, attendus);
            entendre(etat.str(), tick, entendus);
            avant = apres;
        }
        // Within one tick the order is the game's own; across ticks it is the test's subject.
        std::sort(entendus.begin(), entendus.end());
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(entendus, attendus);
        for (const std::string& nom : p.aEntendre)
            EXPECT_TRUE(std::any_of(entendus.begin(), entendus.end(),
                                    [&](const Entendu& e) { return e.second == nom; }))
                << nom << " never heard";
    }
}

}  // namespace
