/*
 * Puts a level object through construction, InitialiserNiveau and filling by number. Expected
 * values come from niveauNumero, which fills a fresh object, so a reused object has to compare
 * equal to one that held nothing before. Equality on whole TNiveauJeu objects carries most of
 * these checks, so they see no more than that operator compares.
 */
#include "levels/niveau.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "tests/levels/remplir.h"

namespace {

TEST(NewLevel, IsAValidEmptyLevelAnnouncingTenLevels) {
    const TNiveauJeu n;
    EXPECT_TRUE(n.fNiveau.empty());
    EXPECT_TRUE(n.fBonusInfo.empty());
    EXPECT_EQ(n.Nom(), "");
    EXPECT_EQ(n.Taille(), 0.0f);
    EXPECT_EQ(n.FinNiveau(), 0.0f);
    EXPECT_EQ(n.VitesseDefilement(), 0.0f);
    EXPECT_EQ(n.VitesseBalle(), 0.0f);
    EXPECT_EQ(n.PositionBalleDepart(), (TPoint3D{0, 0, 0}));
    EXPECT_EQ(n.DirectionBalleDepart(), (TPoint3D{0, 0, 0}));
    EXPECT_EQ(n.CouleurLumiere(), 0x00000000u);
    EXPECT_EQ(n.TypeLumiere(), TLightType::Directional);
    EXPECT_EQ(n.NbNiveau(), 10);
}

TEST(InitialiserNiveau, DiscardsTheRecordsAndKeepsEveryOtherValue) {
    TNiveauJeu n = niveauNumero(4);
    // A value other than the initial 0, so that InitialiserNiveau resetting it would show.
    n.setTaille(3.5f);

    n.InitialiserNiveau();

    EXPECT_TRUE(n.fNiveau.empty());
    EXPECT_TRUE(n.fBonusInfo.empty());
    TNiveauJeu attendu = niveauNumero(4);
    attendu.setTaille(3.5f);
    attendu.fNiveau.clear();
    attendu.fBonusInfo.clear();
    EXPECT_EQ(n, attendu);
}

TEST(InitialiserNiveau, ChangesNothingOnAnEmptyLevel) {
    TNiveauJeu n;
    n.InitialiserNiveau();
    EXPECT_EQ(n, TNiveauJeu{});
    n.InitialiserNiveau();
    EXPECT_EQ(n, TNiveauJeu{});
}

TEST(Filling, TheSameLevelTwiceKeepsExactlyOneCopyOfItsRecords) {
    for (int numero = 1; numero <= 10; ++numero) {
        SCOPED_TRACE(numero);
        TNiveauJeu n;
        remplirNiveau(n, numero);
        // If filling appended instead of replacing, the lists would now hold the records twice.
        remplirNiveau(n, numero);
        EXPECT_EQ(n, niveauNumero(numero));
    }
}

TEST(Filling, GivesTheSameContentWhateverLevelWasLoadedBefore) {
    // All 100 ordered pairs are tried, so anything the earlier level leaves behind shows up as a
    // difference.
    for (int avant = 1; avant <= 10; ++avant) {
        for (int numero = 1; numero <= 10; ++numero) {
            SCOPED_TRACE(::testing::Message() << "level " << numero << " after " << avant);
            TNiveauJeu n;
            remplirNiveau(n, avant);
            remplirNiveau(n, numero);
            EXPECT_EQ(n, niveauNumero(numero));
        }
    }
}

TEST(Filling, LeavesTailleAndNbNiveauAsTheyWere) {
    TNiveauJeu n;
    n.setTaille(7.0f);
    n.setNbNiveau(3);
    n.CreationNiveau5();
    EXPECT_EQ(n.Taille(), 7.0f);
    EXPECT_EQ(n.NbNiveau(), 3);
}

TEST(Filling, LeavesTheUnusedBonusFieldAtZero) {
    for (int numero = 1; numero <= 10; ++numero) {
        // fBonusInfo is a data member of a temporary, so binding it to the loop's range keeps the
        // whole level alive.
        for (const TBonusInfo& b : niveauNumero(numero).fBonusInfo) {
            EXPECT_EQ(b.fFinAnimation, 0.0f) << "level " << numero;
        }
    }
}

}  // namespace
