// The settings file as a player may have edited it: every setting read, each line the game does
// not understand reported and its setting left at its default, and a rewrite that keeps every
// other line where it was.

#include "form/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/files_fixture.h"

namespace {

using reglages::Reglages;

TEST(FichierReglages, ReadsEverySettingAndLeavesTheRestAtTheirDefaults) {
    const reglages::Lecture l = reglages::lire(
        "# mes réglages\r\n"
        "volume = 35\r\n"
        "muet=oui\n"
        "souvenir_fenetre=1\n"
        "fenetre_largeur=1280\n"
        "fenetre_hauteur=720\n"
        "plein_ecran=true\n"
        "antialiasing=non\n"
        "acceleration=off\n"
        "retour_au_centre=0\n"
        "commandes_vues=on");
    Reglages attendu;
    attendu.volume = 35;
    attendu.muet = attendu.souvenirFenetre = attendu.pleinEcran = attendu.commandesVues = true;
    attendu.largeurFenetre = 1280;
    attendu.hauteurFenetre = 720;
    attendu.antialiasing = attendu.acceleration = attendu.retourAuCentre = false;
    EXPECT_EQ(l.valeurs, attendu);
    EXPECT_TRUE(l.fautes.empty()) << l.fautes.front();
    EXPECT_EQ(reglages::lire("").valeurs, Reglages{});
}

TEST(FichierReglages, ALineNotUnderstoodIsReportedAndItsSettingKeepsItsDefault) {
    struct Cas {
        std::string ligne;
        std::string faute;  // as the player reads it
    };
    const Cas cas[] = {
        {"volume=fort", "ligne 2 : volume=fort"},
        {"volume=101", "ligne 2 : volume=101"},
        {"volume=-1", "ligne 2 : volume=-1"},
        {"volume=50%", "ligne 2 : volume=50%"},
        {"fenetre_largeur=99999999999", "ligne 2 : fenetre_largeur=99999999999"},
        {"muet=peut-être", "ligne 2 : muet=peut-être"},
        {"n'importe quoi", "ligne 2 : n'importe quoi"},
        {"=oui", "ligne 2 : =oui"},
        {std::string("vol\0ume=3", 9), "ligne 2 : vol\xEF\xBF\xBDume=3"},
        {"cl\xE9=1", "ligne 2 : cl\xEF\xBF\xBD=1"},
    };
    for (const Cas& c : cas) {
        const reglages::Lecture l = reglages::lire("muet=oui\n" + c.ligne + "\nplein_ecran=oui\n");
        EXPECT_EQ(l.fautes, std::vector<std::string>{c.faute}) << c.ligne;
        EXPECT_EQ(l.valeurs.volume, 100) << c.ligne;
        EXPECT_TRUE(l.valeurs.muet && l.valeurs.pleinEcran) << "the lines around " << c.ligne;
    }
}

TEST(FichierReglages, ARewriteKeepsEveryOtherLineWhereItWasAndMendsTheFaults) {
    const reglages::Lecture l = reglages::lire(
        "# réglages\r\n"
        "muet=non\r\n"
        "couleur_du_ciel=bleu\r\n"
        "\t# aligné\r\n"
        "volume=fort\r\n"
        "\r\n"
        "muet=oui\r\n");
    Reglages r = l.valeurs;
    r.volume = 40;
    r.muet = false;
    std::string attendu =
        "# réglages\n"
        "muet=non\n"
        "couleur_du_ciel=bleu\n"
        "\t# aligné\n"
        "volume=40\n"  // the faulty line gives its place to the value in force
        "\n"
        "souvenir_fenetre=non\n"
        "fenetre_largeur=640\n"
        "fenetre_hauteur=360\n"
        "plein_ecran=non\n"
        "antialiasing=oui\n"
        "acceleration=oui\n"
        "retour_au_centre=oui\n"
        "commandes_vues=non\n"
        "fantome=non\n";
    EXPECT_EQ(reglages::ecrire(r, l), attendu);
    // Read back, it is the same settings, without a fault.
    const reglages::Lecture relue = reglages::lire(attendu);
    EXPECT_EQ(relue.valeurs, r);
    EXPECT_TRUE(relue.fautes.empty());
    // A new file says what it is.
    EXPECT_TRUE(reglages::ecrire(Reglages{}, reglages::Lecture{}).starts_with("# "));
}

TEST(FichierReglages, OnlyWhatThisGameChangedGoesOverWhatAnotherWrote) {
    Reglages avant;
    Reglages apres = avant;
    apres.volume = 20;
    Reglages surDisque;
    surDisque.muet = true;
    surDisque.volume = 70;
    reglages::appliquerChangements(avant, apres, surDisque);
    EXPECT_EQ(surDisque.volume, 20);
    EXPECT_TRUE(surDisque.muet) << "the other game's change stays";
}

// Read from disk: only a regular file, whole, and only when its rewrite fits the limit, so the
// file the game writes is always one it reads.
TEST(FichierReglages, AFileIsUsedOnlyWhenItsRewriteAlwaysFits) {
    tubrix_test::DossierTemporaire dossier;
    const std::filesystem::path fichier = dossier.chemin() / "tubrix.conf";
    // Unknown keys up to near the limit: read whole, but the known keys a rewrite adds would
    // pass it.
    std::string gros;
    while (gros.size() < reglages::kTailleMax - 100) gros += "cle_future=valeur\n";
    tubrix_test::ecrireFichier(fichier, "volume=5\n" + gros);
    reglages::Lecture l = reglages::lireFichier(fichier);
    EXPECT_EQ(l.fin, engine::ReadEnding::TooLarge);
    EXPECT_EQ(l.valeurs, Reglages{}) << "nothing of a file that is not used";

    // With room for them, the game's rewrite reads back whole, whatever values it then holds.
    gros.resize(reglages::kTailleMax - 1024);
    gros.resize(gros.rfind('\n') + 1);
    tubrix_test::ecrireFichier(fichier, "volume=5\n" + gros);
    l = reglages::lireFichier(fichier);
    ASSERT_EQ(l.fin, engine::ReadEnding::Whole);
    Reglages larges = l.valeurs;
    larges.volume = 100;
    larges.largeurFenetre = larges.hauteurFenetre = 16384;
    tubrix_test::ecrireFichier(fichier, reglages::ecrire(larges, l));
    EXPECT_EQ(reglages::lireFichier(fichier).fin, engine::ReadEnding::Whole);
    EXPECT_EQ(reglages::lireFichier(fichier).valeurs, larges);
}

}  // namespace
