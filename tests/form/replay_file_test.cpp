// A replay's file: what is written reads back exactly, and any text that is not a replay this
// game wrote is refused with the line and the reason, never half read.
#include "form/replay_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/files/gzip.h"
#include "files/files_fixture.h"
#include "form/replay_recorder.h"
#include "form_fixture.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace {

using rejeu::Evenement;
using rejeu::Rejeu;

Rejeu unDeChaque() {
    Rejeu r;
    r.versionJeu = rejeu::versionJeu();
    r.depart = {rejeu::Chemin::Reessayer,
                7,
                0xC0FFEE01u,
                3,
                true,
                {0.1f, -0.0f, std::numeric_limits<float>::denorm_min()},
                {1e-7f, 2.5f, -3.0f},
                rejeu::Glissement{0.3f, 0.0f, 0.2, 0.07000000000000001},
                std::nullopt,
                false,
                true};
    using G = rejeu::Pointeur::Geste;
    r.evenements = {
        {0, rejeu::Pointeur{G::Enfonce, true, 640, 360, 320, -0.0f}},
        {0, rejeu::Pointeur{G::Bouge, true, 640, 360, 321.5f, 178}},
        {5, rejeu::Pointeur{G::Relache, false, 640, 360, -3, 400}},
        {5, rejeu::Direction{3, true}},
        {9, rejeu::Manette{false, -0.333333343f}},
        {12, rejeu::AttentionPerdue{}},
        {12, rejeu::Acceleration{true}},
        // Another view's size, and a place no difference from the last one writes exactly.
        {20, rejeu::Pointeur{G::Enfonce, true, 800, 450, 1e-30f, 0.1f}},
        {40, rejeu::RetourAuCentre{false}},
    };
    r.fin = {rejeu::Issue::Perdu, 40, 2, 5, 0x0000ABCDu};
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackExactly) {
    const Rejeu r = unDeChaque();
    const std::string texte = rejeu::ecrire(r);
    const rejeu::Lecture lu = rejeu::lire(texte);
    ASSERT_EQ(lu.erreur, "");
    EXPECT_EQ(rejeu::ecrire(lu.rejeu), texte);
    const rejeu::Depart& d = lu.rejeu.depart;
    EXPECT_EQ(d.chemin, rejeu::Chemin::Reessayer);
    EXPECT_EQ(d.empreinte, 0xC0FFEE01u);
    EXPECT_TRUE(d.gagne);
    // Every float by its bits: -0 and the smallest denormal are values a game can hold.
    EXPECT_TRUE(std::signbit(d.raquette.y));
    EXPECT_EQ(d.raquette.z, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(d.ancre.x, 1e-7f);
    ASSERT_TRUE(d.glissementX.has_value());
    EXPECT_EQ(d.glissementX->ecoule, 0.07000000000000001) << "a double by its bits too";
    EXPECT_FALSE(d.glissementY.has_value());
    ASSERT_EQ(lu.rejeu.evenements.size(), r.evenements.size());
    const auto& manette = std::get<rejeu::Manette>(lu.rejeu.evenements[4].entree);
    EXPECT_EQ(manette.valeur, -0.333333343f);
    for (const std::size_t i : {1u, 2u, 7u}) {
        const auto& ecrit = std::get<rejeu::Pointeur>(r.evenements[i].entree);
        const auto& relu = std::get<rejeu::Pointeur>(lu.rejeu.evenements[i].entree);
        EXPECT_EQ(relu.x, ecrit.x) << "input " << i;
        EXPECT_EQ(relu.y, ecrit.y) << "input " << i;
        EXPECT_EQ(relu.largeur, ecrit.largeur) << "input " << i;
        EXPECT_EQ(relu.hauteur, ecrit.hauteur) << "input " << i;
    }
    EXPECT_FALSE(std::signbit(std::get<rejeu::Pointeur>(lu.rejeu.evenements[0].entree).y))
        << "-0 is the same place as 0, written one way";
    EXPECT_NE(texte.find("\n0 bouge 1 1.5 178\n"), std::string::npos)
        << "a move is written as its difference from the last:\n"
        << texte;
    EXPECT_EQ(lu.rejeu.fin.trace, 0x0000ABCDu);
    EXPECT_EQ(lu.rejeu.fin.issue, rejeu::Issue::Perdu);

    const rejeu::Lecture compresse = rejeu::lire(engine::gzipped(texte));
    ASSERT_EQ(compresse.erreur, "");
    EXPECT_EQ(rejeu::ecrire(compresse.rejeu), texte) << "compressed, as the game writes it";

    Rejeu record = r;
    record.fin.issue = rejeu::Issue::Gagne;
    record.fin.record = true;
    EXPECT_TRUE(rejeu::lire(rejeu::ecrire(record)).rejeu.fin.record);
}

struct CasRefuse {
    const char* nom;
    std::string texte;
    const char* raison;  // found in the message
};

const std::string kValide = rejeu::ecrire(unDeChaque());

// `texte` (the valid one unless said) with its line `numero` (from 1) replaced by `ligne`.
std::string avecLigne(int numero, const std::string& ligne, const std::string& texte = kValide) {
    std::string out;
    int n = 0;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find('\n', debut);
        out += ++n == numero ? ligne : texte.substr(debut, fin - debut);
        out += '\n';
        debut = fin + 1;
    }
    return out;
}

class ReplayRefused : public ::testing::TestWithParam<CasRefuse> {};

TEST_P(ReplayRefused, SaysWhereAndWhy) {
    const rejeu::Lecture lu = rejeu::lire(GetParam().texte);
    EXPECT_NE(lu.erreur.find(GetParam().raison), std::string::npos) << lu.erreur;
    EXPECT_TRUE(lu.rejeu.evenements.empty()) << "nothing of a refused file is kept";
}

std::string abime(std::string octets) {
    octets[octets.size() / 2] = static_cast<char>(octets[octets.size() / 2] ^ 0x10);
    return octets;
}

const std::string kCompresse = engine::gzipped(kValide);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Textes, ReplayRefused, ::testing::Values(
    CasRefuse{"Vide", "", "avant sa dernière ligne"},
    CasRefuse{"PasUnRejeu", "P\x89NG\r\n\x1a\n", "pas un rejeu"},
    CasRefuse{"FormatFutur", "tubrix-replay 4\n", "version plus récente"},
    CasRefuse{"FormatAncien", "tubrix-replay 2\n", "version plus ancienne"},
    CasRefuse{"Tronque", kValide.substr(0, kValide.size() / 2), "ligne"},
    CasRefuse{"SansFin", kValide.substr(0, kValide.rfind("fin\n")), "avant sa dernière ligne"},
    CasRefuse{"ApresLaFin", kValide + "0 attention\n", "suit la dernière ligne"},
    CasRefuse{"FinsDeLigneWindows", avecLigne(5, "vies 3\r"), "ligne 5"},
    CasRefuse{"DeuxEspaces", avecLigne(5, "vies  3"), "deux espaces"},
    CasRefuse{"EspaceFinale", avecLigne(5, "vies 3 "), "espace en fin"},
    CasRefuse{"CheminInconnu", avecLigne(4, "chemin ailleurs"), "ligne 4"},
    CasRefuse{"EmpreinteCourte", avecLigne(3, "niveau 7 c0ffee"), "8 chiffres"},
    CasRefuse{"PasUnNombre", avecLigne(7, "raquette 0 nan 0"), "pas un nombre fini"},
    CasRefuse{"Infini", avecLigne(7, "raquette 0 1e39 0"), "ligne 7"},
    CasRefuse{"ApresLaFinDuNiveau", avecLigne(25, "21 retour 0"), "ligne 25"},
    CasRefuse{"ManetteTropPenchee", avecLigne(19, "4 manette v 1.5"), "de -1 à 1"},
    CasRefuse{"DirectionInconnue", avecLigne(18, "0 direction 4 1"), "ligne 18"},
    CasRefuse{"CommandeInconnue", avecLigne(20, "3 souris 1"), "pas une commande connue"},
    CasRefuse{"ValeurEnTrop", avecLigne(20, "3 attention 1"), "prend 0 valeurs"},
    CasRefuse{"PointeurSansVue", avecLigne(14, "0 attention"), "taille de sa vue"},
    CasRefuse{"VueVide", avecLigne(14, "vue 0 360"), "ligne 14"},
    CasRefuse{"RepereTropLoin", avecLigne(23, "repere 1000000.1 0.1"), "plus d'un million"},
    CasRefuse{"PointeurTropLoin", avecLigne(24, "8 enfonce 1 0 -1000001"), "plus d'un million"},
    CasRefuse{"CompresseTronque", kCompresse.substr(0, kCompresse.size() / 2), "abîmé ou incomplet"},
    CasRefuse{"CompresseAbime", abime(kCompresse), "abîmé ou incomplet"},
    CasRefuse{"CompresseSuiviDAutreChose", kCompresse + "x", "abîmé ou incomplet"},
    CasRefuse{"CompresseTropGrand", engine::gzipped(std::string(rejeu::kTexteMax + 1, 'a')),
              "décompressé est trop grand"},
    CasRefuse{"RecordPerdu", avecLigne(13, "record 1"), "un record est gagné"},
    CasRefuse{"GlissementFini", avecLigne(9, "glisse x 0.3 0 0.2 0.2"), "n'est pas fini"},
    CasRefuse{"GlissementSansDuree", avecLigne(9, "glisse x 0.3 0 0 0"), "ligne 9"},
    CasRefuse{"TropGrand", std::string(rejeu::kTailleMax + 1, 'a'), "trop grand"}),
    [](const auto& instance) { return std::string(instance.param.nom); });
// clang-format on

// The longest text a recorder can fill (each input a pointer far from the last, in a view of
// another size, after the most timer events) still reads back: a level recorded is never kept
// as a file the game then refuses.
TEST(ReplayFile, AFullRecorderOfTheLongestLinesReadsBack) {
    Rejeu r = unDeChaque();
    r.evenements.clear();
    constexpr std::uint32_t kEcart = 65'535;
    for (std::uint32_t i = 0; i < Enregistreur::kPlace; ++i) {
        // Nine digits and an exponent, one way and the other.
        const float loin = (i % 2 ? -1.0f : 1.0f) * (1e-5f + static_cast<float>(i) * 1e-11f);
        const auto cote = static_cast<std::uint16_t>(i % 2 ? 65'535 : 65'534);
        r.evenements.push_back({i * kEcart, rejeu::Pointeur{rejeu::Pointeur::Geste::Relache, false,
                                                            cote, cote, loin, -loin}});
    }
    r.fin.evenementsMinuterie = (Enregistreur::kPlace - 1) * kEcart;
    const std::string texte = rejeu::ecrire(r);
    EXPECT_GT(texte.size(), rejeu::kTailleMax) << "the file's own limit would refuse it as text";
    const rejeu::Lecture lu = rejeu::lire(engine::gzipped(texte));
    ASSERT_EQ(lu.erreur, "");
    EXPECT_EQ(lu.rejeu.evenements.size(), Enregistreur::kPlace);
    EXPECT_EQ(rejeu::ecrire(lu.rejeu), texte);
}

// What sits at a replay's name may be anything: it is never read past what a replay holds, and
// a FIFO never blocks the game.
TEST(ReplayFile, AFileThatIsNoReplayIsRefusedWithoutWaiting) {
    const tubrix_test::DossierTemporaire dossier;
    const auto fifo = dossier.chemin() / "fifo.replay";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(rejeu::lireFichier(fifo).erreur, "ce n'est pas un fichier ordinaire");
    EXPECT_EQ(rejeu::lireFichier(dossier.chemin()).erreur, "ce n'est pas un fichier ordinaire");
    EXPECT_EQ(rejeu::lireFichier(dossier.chemin() / "absent.replay").erreur,
              "il n'y a pas de fichier");

    const auto fichier = dossier.chemin() / "niveau-7.replay";
    rejeu::ecrireFichier(fichier, unDeChaque());
    EXPECT_EQ(tubrix_test::texteDe(fichier), kCompresse) << "kept compressed";
    const rejeu::Lecture lu = rejeu::lireFichier(fichier);
    EXPECT_EQ(lu.erreur, "");
    EXPECT_EQ(rejeu::ecrire(lu.rejeu), kValide);
}

// Each pointer move places the paddle from where the one before left it, so every input is
// kept in its order, however many come between two timer events.
TEST(ReplayRecorder, KeepsEveryInputInItsOrder) {
    Enregistreur e;
    e.commencer({}, 100);
    auto bouge = [](float x) {
        return rejeu::Pointeur{rejeu::Pointeur::Geste::Bouge, true, 640, 360, x, 10};
    };
    e.noter(bouge(1), 100, 0);
    e.noter(bouge(2), 100, 0);
    e.noter(rejeu::Direction{0, true}, 100, 0);
    e.noter(bouge(3), 101, 0);
    const auto r = e.terminer({}, 103, 0, "v");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->evenements.size(), 4u);
    EXPECT_EQ(std::get<rejeu::Pointeur>(r->evenements[0].entree).x, 1.0f);
    EXPECT_EQ(std::get<rejeu::Pointeur>(r->evenements[1].entree).x, 2.0f);
    EXPECT_TRUE(std::holds_alternative<rejeu::Direction>(r->evenements[2].entree));
    EXPECT_EQ(r->evenements[3].avant, 1u);
    EXPECT_EQ(r->fin.evenementsMinuterie, 3u);
    EXPECT_FALSE(e.terminer({}, 104, 0, "v")) << "one level, one replay";
}

// The room for a level's inputs is taken once, when the recorder is made: a level that needs
// more is played as usual and not kept.
TEST(ReplayRecorder, ALevelWithMoreInputsThanItsRoomIsNotKept) {
    Enregistreur e;
    for (const std::size_t entrees : {Enregistreur::kPlace, Enregistreur::kPlace + 1}) {
        e.commencer({}, 0);
        for (std::size_t i = 0; i < entrees; ++i)
            e.noter(rejeu::Direction{0, i % 2 == 0}, i, static_cast<std::uint32_t>(i));
        const auto r = e.terminer({}, entrees, 0, "v");
        EXPECT_EQ(r.has_value(), entrees == Enregistreur::kPlace) << entrees << " inputs";
        if (r) {
            EXPECT_EQ(r->evenements.size(), Enregistreur::kPlace);
        }
    }
}

// The trace follows the game's state at each input: the same inputs over another game
// (a state that differs at any input) give another trace.
TEST(ReplayRecorder, TheTraceTellsAnotherGameApart) {
    auto trace = [](std::uint32_t etatAuMilieu) {
        Enregistreur e;
        e.commencer({}, 0);
        e.noter(rejeu::Direction{1, true}, 3, 11);
        e.noter(rejeu::Direction{1, false}, 9, etatAuMilieu);
        return e.terminer({}, 20, 99, "v")->fin.trace;
    };
    EXPECT_EQ(trace(12), trace(12));
    EXPECT_NE(trace(12), trace(13));
}

}  // namespace

namespace {

// A save of a record's replay killed part-way leaves its temporary file in the replays' folder:
// the next start clears it away, as it does beside the results file, and leaves the replays.
TEST(ReplayOfARecord, WhatAKilledSaveLeftGoesAtTheNextStart) {
    tubrix_test::FormeDeTest f;
    if (!tubrix_test::gardeLesMarques(f.documents.chemin())) GTEST_SKIP() << "no xattrs here";
    const auto fichier = rejeu::fichierDuRecord(f.form.nomFichierStat, 3);
    rejeu::ecrireFichier(fichier, unDeChaque());  // the record's replay as a save left it
    const std::vector<std::filesystem::path> laisses = tubrix_test::tuerUneSauvegarde(fichier);
    ASSERT_FALSE(laisses.empty()) << "no kill left a save behind";
    for (const auto& t : laisses)
        std::filesystem::last_write_time(
            t, std::filesystem::last_write_time(t) - std::chrono::minutes(5));

    const TfPrincipale suivant(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), f.options());
    for (const auto& t : laisses) EXPECT_FALSE(std::filesystem::exists(t)) << t;
    EXPECT_TRUE(std::filesystem::is_regular_file(fichier));
}

}  // namespace
