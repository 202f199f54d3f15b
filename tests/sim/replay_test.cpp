// Every level played to its end is recorded, and its replay, played again from the level's
// start in a game of its own, ends exactly as the level did: won or lost, with the same
// bounces, at the same timer event, through the same states.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/float_animation.h"
#include "support/file_text.h"
#include "support/replay_text.h"
#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

struct Partie {
    const char* nom;
    // Played from the start of a game; its last level ended is the one saved.
    const char* script;
    const char* chemin;  // how the saved level began, as its file says
};

// The menu, from a new game.
const std::string kVersLeMenu = "wait 0.5\nclick affichage3D\nwait 1\n";

std::string jouer(const std::filesystem::path& documents, const std::string& script,
                  const std::filesystem::path& rejeu) {
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), {.documents = documents});
    std::istringstream in(kVersLeMenu + script + "replay save " + rejeu.string() + "\n");
    std::ostringstream out;
    EXPECT_EQ(sim.executerScript(in, out), 0) << out.str();
    return out.str();
}

std::string verifier(const std::filesystem::path& documents, const std::filesystem::path& rejeu,
                     int& statut) {
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), {.documents = documents});
    std::ostringstream out;
    statut = sim.verifier(rejeu, out);
    return out.str();
}

using tubrix_test::texteDe;
using tubrix_test::texteDuRejeu;

class ReplayOfALevel : public ::testing::TestWithParam<Partie> {};

TEST_P(ReplayOfALevel, PlaysAgainToTheSameEnd) {
    const tubrix_test::DossierTemporaire dossier;
    const auto fichier = dossier.chemin() / "niveau.replay";
    jouer(dossier.chemin(), GetParam().script, fichier);
    const std::string texte = texteDuRejeu(fichier);
    ASSERT_NE(texte.find(std::string("\nchemin ") + GetParam().chemin + "\n"), std::string::npos)
        << texte.substr(0, 200);

    int statut = -1;
    const std::string verdict = verifier(dossier.chemin(), fichier, statut);
    EXPECT_EQ(statut, 0) << verdict;
    EXPECT_NE(verdict.find("\"match\":true"), std::string::npos) << verdict;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chemins, ReplayOfALevel, ::testing::Values(
    Partie{"PremierNiveauALaSouris", "click Button1\nautoplay on\nwait 40\n", "partie"},
    Partie{"NiveauSuivantAuClavier",
           "click Button1\nautoplay keys\nwait 40\nclick panneauMessage\nwait 40\n", "suivant"},
    Partie{"NiveauPerduSansJoueur", "click Button1\nwait 60\n", "partie"},
    Partie{"ReessayeApresLaDefaite",
           "click Button1\nwait 60\nclick btnReessayer\nautoplay on\nwait 40\n", "reessayer"},
    // Several moves between two timer events, in fractions of a pixel, and the window made
    // larger in the middle of the drag: played again in a view of the default size.
    Partie{"GestesRapprochesDansUneVueAgrandie",
           "click Button1\nwait 4\npress 320 180\nmove 330 182\nmove 341.5 185.25\n"
           "move 350 179\ntick 1\nresize 800 450\nmove 420 230\nmove 300 200\ntick 3\n"
           "move 250 240\ntick 1\nrelease 250 240\nwait 60\n", "partie"}),
    [](const auto& instance) { return std::string(instance.param.nom); });
// clang-format on

// The bot lets go of the paddle as its level is won, and the message is clicked at once: the
// next level begins with the paddle gliding back to the centre, and its replay takes the glide
// up where it stood.
TEST(ReplayVerification, ALevelBegunWhileThePaddleGlidesPlaysAgainToTheSameEnd) {
    const tubrix_test::DossierTemporaire dossier;
    const auto fichier = dossier.chemin() / "niveau.replay";
    {
        Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                       {.documents = dossier.chemin()});
        std::ostringstream out;
        std::istringstream debut(kVersLeMenu + "click Button1\nautoplay on\n");
        ASSERT_EQ(sim.executerScript(debut, out), 0) << out.str();
        TfPrincipale& f = sim.formulaire();
        for (int i = 0; i < 6000 && !f.layMessage->visible(); ++i) sim.executer("tick 1", 1, out);
        ASSERT_TRUE(f.layMessage->visible());
        sim.executer("click panneauMessage", 2, out);
        ASSERT_NE(engine::runningFloat(*f.raquetteJoueur, "Position.X"), nullptr)
            << "the next level began mid-glide";
        std::istringstream suite("wait 40\nreplay save " + fichier.string() + "\n");
        ASSERT_EQ(sim.executerScript(suite, out), 0) << out.str();
    }
    EXPECT_NE(texteDuRejeu(fichier).find("\nglisse x "), std::string::npos);
    int statut = -1;
    const std::string verdict = verifier(dossier.chemin(), fichier, statut);
    EXPECT_EQ(statut, 0) << verdict;
}

// A pointer a replay could not place again (a view with no size, a place a million pixels
// away) leaves its level unrecorded rather than recorded wrong; the level plays on as usual.
TEST(ReplayVerification, APointerNoReplayCouldPlaceAgainLeavesTheLevelUnrecorded) {
    struct Cas {
        const char* nom;
        int largeur, hauteur;
        float x;
        bool garde;
    };
    for (const Cas c : {Cas{"dans la vue", 640, 360, 300.0f, true},
                        Cas{"a un million de pixels", 640, 360, 1e6f, true},
                        Cas{"plus loin", 640, 360, 1.5e6f, false},
                        Cas{"une vue sans taille", 0, 0, 300.0f, false}}) {
        const tubrix_test::DossierTemporaire dossier;
        Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                       {.documents = dossier.chemin()});
        std::ostringstream out;
        std::istringstream debut(kVersLeMenu + "click Button1\nwait 4\n");
        ASSERT_EQ(sim.executerScript(debut, out), 0) << out.str();
        TfPrincipale& f = sim.formulaire();
        f.affichage3D.setSize(c.largeur, c.hauteur);
        engine::PointerEvent e;
        e.x = c.x;
        e.y = 100.0f;
        e.shift.left = true;
        f.raquetteJoueurMouseDown(*f.raquetteJoueur, e);
        f.raquetteJoueurMouseUp(*f.raquetteJoueur, e);
        f.affichage3D.setSize(640, 360);
        std::istringstream fin("wait 60\n");
        ASSERT_EQ(sim.executerScript(fin, out), 0) << out.str();
        EXPECT_TRUE(f.layMessage->visible()) << c.nom << ": the level ran to its end";
        EXPECT_EQ(f.dernierRejeu().has_value(), c.garde) << c.nom;
    }
}

// The first pointer move after `depuis` in a replay's text, `ecart` pixels further across;
// where its line goes on.
std::size_t decaler(std::string& texte, std::size_t depuis, float ecart) {
    const std::size_t debut = texte.find(" bouge 1 ", depuis) + 9;
    const std::size_t fin = texte.find(' ', debut);
    std::ostringstream dx;
    dx << std::stof(texte.substr(debut, fin - debut)) + ecart;
    texte.replace(debut, fin - debut, dx.str());
    return fin;
}

std::string remplace(std::string texte, const std::string& avant, const std::string& apres) {
    const std::size_t ou = texte.find(avant);
    if (ou != std::string::npos) texte.replace(ou, avant.size(), apres);
    return texte;
}

// One input changed, and the level is not the one recorded: its trace tells, even where the
// result stays the same. A level changed since, or another version, is refused outright.
TEST(ReplayVerification, AnAlteredReplayIsTold) {
    const tubrix_test::DossierTemporaire dossier;
    const auto fichier = dossier.chemin() / "niveau.replay";
    jouer(dossier.chemin(), "click Button1\nautoplay on\nwait 40\n", fichier);
    const std::string texte = texteDuRejeu(fichier);
    // A pointer move half-way through the level a quarter of a pixel further across, and the
    // next one as far back: one input changed, the moves after it where they were.
    std::string unGeste = texte;
    decaler(unGeste, decaler(unGeste, texte.size() / 2, 0.25f), -0.25f);

    struct Alteration {
        const char* nom;
        std::string altere;
        const char* verdict;
    };
    const Alteration alterations[] = {
        {"un geste", unGeste, "\"match\":false"},
        {"le niveau", remplace(texte, "\nniveau 1 ", "\nniveau 2 "),
         "\"refused\":\"le niveau 2 a changé"},
        {"la version", remplace(texte, "\njeu ", "\njeu 0"),
         "\"refused\":\"ce rejeu a été enregistré par Tubrix 0"},
    };
    for (const Alteration& a : alterations) {
        ASSERT_NE(a.altere, texte) << a.nom;
        const auto autre = dossier.chemin() / "altere.replay";
        std::ofstream(autre) << a.altere;
        int statut = -1;
        const std::string verdict = verifier(dossier.chemin(), autre, statut);
        EXPECT_EQ(statut, 1) << a.nom << ": " << verdict;
        EXPECT_NE(verdict.find(a.verdict), std::string::npos) << a.nom << ": " << verdict;
    }

    // Any byte of the compressed file flipped: its checksum tells, and nothing is played.
    std::string octets = texteDe(fichier);
    octets[octets.size() / 2] = static_cast<char>(octets[octets.size() / 2] ^ 0x01);
    const auto abime = dossier.chemin() / "abime.replay";
    std::ofstream(abime, std::ios::binary) << octets;
    int statut = -1;
    const std::string verdict = verifier(dossier.chemin(), abime, statut);
    EXPECT_EQ(statut, 1) << verdict;
    EXPECT_NE(verdict.find("\"refused\":\"le fichier compressé est abîmé"), std::string::npos)
        << verdict;
}

// A replay played again is recorded again, and the two files are the same byte for byte: the
// start, the settings in force (here the player's, not the defaults the second game runs on),
// every input at its timer event, the result and the trace.
TEST(ReplayVerification, AReplayPlayedAgainRecordsItselfByteForByte) {
    const tubrix_test::DossierTemporaire dossier;
    const auto premier = dossier.chemin() / "premier.replay";
    const auto second = dossier.chemin() / "second.replay";
    {
        OptionsSimulateur options{.documents = dossier.chemin()};
        options.reglages = dossier.chemin() / "tubrix.conf";
        std::ofstream(*options.reglages) << "acceleration=0\nretour_au_centre=0\n";
        Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), options);
        std::istringstream in(kVersLeMenu + "click Button1\nautoplay keys\nwait 40\nreplay save " +
                              premier.string() + "\n");
        std::ostringstream out;
        ASSERT_EQ(sim.executerScript(in, out), 0) << out.str();
    }
    jouer(dossier.chemin(), "replay load " + premier.string() + "\nwait 40\n", second);
    const std::string texte = texteDuRejeu(premier);
    EXPECT_NE(texte.find("\nacceleration 0\nretour 0\n"), std::string::npos)
        << texte.substr(0, 200);
    EXPECT_EQ(texteDuRejeu(second), texte);
}

// A level won with a record keeps its replay beside the results file, one per level; a win
// that is no record keeps none, and a replay that cannot be written leaves the record stored
// and says so in the banner.
TEST(ReplayOfARecord, IsKeptBesideTheResults) {
    struct Cas {
        const char* nom;
        const char* resultats;  // the results file before the game; empty: none
        bool dossierBouche;     // a file stands where the replays' folder goes
        bool garde;
        const char* avertissement;
    };
    const Cas cas[] = {
        {"premier record", "", false, true, ""},
        {"pas un record", "1\r\n", false, false, ""},
        {"dossier bouché", "", true, false, "Le rejeu du record n'a pas pu être enregistré"},
    };
    for (const Cas& c : cas) {
        const tubrix_test::DossierTemporaire dossier;
        if (*c.resultats) std::ofstream(dossier.chemin() / "tubrix.txt") << c.resultats;
        if (c.dossierBouche) std::ofstream(dossier.chemin() / "tubrix-replays") << "x";
        const auto ailleurs = dossier.chemin() / "ailleurs.replay";
        const std::string reponses =
            jouer(dossier.chemin(), "click Button1\nautoplay on\nwait 40\nstate\n", ailleurs);
        const auto garde = dossier.chemin() / "tubrix-replays" / "niveau-1.replay";
        EXPECT_EQ(std::filesystem::is_regular_file(garde), c.garde) << c.nom;
        if (c.garde) {
            EXPECT_EQ(texteDe(garde), texteDe(ailleurs)) << c.nom;
        }
        EXPECT_NE(reponses.find(c.avertissement), std::string::npos) << c.nom << ": " << reponses;
        EXPECT_NE(texteDe(dossier.chemin() / "tubrix.txt").find("\r\n"), std::string::npos)
            << c.nom << ": the record itself is stored";
    }
}

}  // namespace
