/*
 * Checks the level data that niveauNumero returns, from single values up to the shapes the blocks
 * form in the tunnel. One table covers the general values and record counts of ten levels, and
 * four levels are also compared record by record with tables written out here. Later tests need no
 * copy of the data: they state rules for every level, or pick blocks by number, move them to the
 * end of their sweep and measure what they cover. Those numbers count from 1 in table order, so
 * inserting or reordering records in a level shifts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "levels/niveau.h"
#include "tests/levels/remplir.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Level values

struct ValeursNiveau {
    int numero;
    const char* nom;  // UTF-8 bytes spelled out, so the check does not depend on source encoding
    float vitesseDefilement;
    float vitesseBalle;
    std::uint32_t couleur;
    std::size_t nbObstacles;
    std::size_t nbBonus;
};

// Some names are cut into two literals because a hex escape swallows every hex digit after it:
// "\x87a" would be read as one escape, so the "a" starts a new literal, as does the "c" of
// "coupe". Level 2 needs no cut, since "l" and "r" are not hex digits.
constexpr ValeursNiveau kValeurs[] = {
    {1, "1 - Echauffement...", 0.02f, 0.05f, 0xFFFFFFFF, 10, 2},
    {2, "2 - Acc\xC3\xA9l\xC3\xA9ration", 0.04f, 0.06f, 0xFFFF7F50, 7, 2},
    {3, "3 - On continue...", 0.02f, 0.06f, 0xFFFF6347, 17, 4},
    {4,
     "4 - \xC3\x87"
     "a se complique !",
     0.02f, 0.08f, 0xFFDC143C, 18, 3},
    {5,
     "5 - \xC3\x87"
     "a va toujours ?",
     0.02f, 0.06f, 0xFF556B2F, 13, 3},
    {6,
     "6 - La d\xC3\xA9"
     "coupe",
     0.02f, 0.06f, 0xFF800000, 19, 3},
    {7, "7 - C'est du brutal !", 0.05f, 0.09f, 0xFFA52A2A, 7, 3},
    {8, "8 - Courage", 0.02f, 0.05f, 0xFF2F4F4F, 15, 4},
    {9, "9 - Nocturne", 0.03f, 0.06f, 0xFF000000, 18, 2},
    {10, "10 - Final", 0.02f, 0.05f, 0xFFFF6347, 24, 3},
};

// Floats are compared exactly here and below: both sides should hold the same single-precision
// value, with no arithmetic in between that could round.
TEST(LevelValues, AreSetByEachFillWithTheirRecordCounts) {
    for (const ValeursNiveau& v : kValeurs) {
        SCOPED_TRACE(::testing::Message() << "level " << v.numero);
        const TNiveauJeu n = niveauNumero(v.numero);
        EXPECT_EQ(n.Nom(), std::string(v.nom));
        EXPECT_EQ(n.FinNiveau(), 47.0f);
        EXPECT_EQ(n.VitesseDefilement(), v.vitesseDefilement);
        EXPECT_EQ(n.VitesseBalle(), v.vitesseBalle);
        EXPECT_EQ(n.PositionBalleDepart(), (TPoint3D{0, 0, 1}));
        EXPECT_EQ(n.DirectionBalleDepart(), (TPoint3D{0, 0, 1}));
        EXPECT_EQ(n.CouleurLumiere(), v.couleur);
        EXPECT_EQ(n.TypeLumiere(), TLightType::Directional);
        EXPECT_EQ(n.fNiveau.size(), v.nbObstacles);
        EXPECT_EQ(n.fBonusInfo.size(), v.nbBonus);
    }
}

// ---------------------------------------------------------------------------------------------
// Records row by row, for levels chosen for their traps: level 1 lists a bonus farther down the
// tunnel before a nearer one, level 4 has the two deep slabs, level 9 the fractional depths,
// level 10 the same block twice.

struct Obstacle {
    // X, Y and Z are the centre of the block and the sizes extend half to each side, so Z 39 with
    // a depth of 10 runs from 34 to 44.
    float X, Y, Z, Largeur, Hauteur, Profondeur;
    TAnimationObstacle Animation;
    // FinAnimation is the coordinate where the sweep ends, not a distance: an X for aoHorizontal,
    // a Y for aoVertical. Both fields are 0 for a still block.
    float DureeAnimation, FinAnimation;
};

struct Bonus {
    float X, Y, Z;
    TBonus TypeBonus;
};

// Rows 8 and 9 wait outside the side walls, over x -5 to -3 and 3 to 5. At the end of their sweeps
// they cover -2 to 0 and 0 to 2, closing the tunnel between them.
constexpr Obstacle kObstacles1[] = {
    {0, -0.5f, 7, 4, 1, 0.4f, aoAucune, 0, 0},
    {-1.5f, 0, 14, 1, 2, 0.4f, aoAucune, 0, 0},
    {1.5f, 0, 14, 1, 2, 0.4f, aoAucune, 0, 0},
    {0, 0.5f, 18, 4, 1, 0.4f, aoAucune, 0, 0},
    {0, -0.5f, 23, 4, 1, 0.4f, aoAucune, 0, 0},
    {-1.4f, 0, 28, 1, 2, 0.4f, aoHorizontal, 2, 1.4f},
    {0, 0.5f, 35, 4, 1, 0.4f, aoAucune, 0, 0},
    {-4, 0, 40, 2, 2, 0.4f, aoHorizontal, 0.75f, -1},
    {4, 0, 40, 2, 2, 0.4f, aoHorizontal, 0.75f, 1},
    {-1.4f, 0, 44, 1, 2, 0.4f, aoHorizontal, 1, 1.4f},
};
constexpr Bonus kBonus1[] = {
    {-1, 0.5f, 32, bVie},
    {0, 0.5f, 25, bAgrandir},
};

// Rows 14 and 15 are the deep slabs, which leave y -0.5 to 0.5 open. Rows 16 to 18 are exactly
// that high and cross between them. Rows 10 and 11 come in vertically from y -2 and 2 and end by
// covering one half of the height each.
constexpr Obstacle kObstacles4[] = {
    {0, 0, 7, 4, 0.5f, 0.4f, aoAucune, 0, 0},
    {0, -0.75f, 13, 4, 0.5f, 0.4f, aoAucune, 0, 0},
    {0, 0.75f, 13, 4, 0.5f, 0.4f, aoAucune, 0, 0},
    {-1.5f, 0, 16, 1, 2, 0.4f, aoAucune, 0, 0},
    {1.5f, 0, 16, 1, 2, 0.4f, aoAucune, 0, 0},
    {0, 0, 19, 1, 2, 0.4f, aoAucune, 0, 0},
    {0, -0.75f, 22, 4, 0.5f, 0.4f, aoAucune, 0, 0},
    {0, 0.75f, 22, 4, 0.5f, 0.4f, aoAucune, 0, 0},
    {-1.4f, 0, 25, 1, 2, 0.4f, aoHorizontal, 1.5f, 1.4f},
    {0, -2, 30, 4, 2, 0.4f, aoVertical, 0.75f, -1},
    {0, 2, 30, 4, 2, 0.4f, aoVertical, 0.75f, 1},
    {-4, 0, 32, 2, 2, 0.4f, aoHorizontal, 1.5f, -1},
    {4, 0, 32, 2, 2, 0.4f, aoHorizontal, 1.5f, 1},
    {0, 0.75f, 39, 4, 0.5f, 10, aoAucune, 0, 0},
    {0, -0.75f, 39, 4, 0.5f, 10, aoAucune, 0, 0},
    {-2, 0, 37, 1, 1, 0.1f, aoHorizontal, 3, 2},
    {2, 0, 39, 1, 1, 0.1f, aoHorizontal, 1, -2},
    {2, 0, 41, 1, 1, 0.1f, aoHorizontal, 3, -2},
};
// All three sit at the depth of obstacles 7 and 8, in the opening from y -0.5 to 0.5 that those
// two bars leave.
constexpr Bonus kBonus4[] = {
    {-1, 0, 22, bReduire},
    {0, 0, 22, bVie},
    {1, 0, 22, bAgrandir},
};

// In rows 1 to 7 the end is the start with its sign changed, so these blocks cross the whole
// tunnel and leave on the other side.
constexpr Obstacle kObstacles9[] = {
    {-4, -0.7f, 5, 4, 0.7f, 0.4f, aoHorizontal, 1, 4},
    {-5, 0, 6.3f, 4, 0.7f, 0.4f, aoHorizontal, 1.1f, 5},
    {-6, 0.7f, 7.6f, 4, 0.7f, 0.4f, aoHorizontal, 1.2f, 6},
    {-4, -0.7f, 8.9f, 4, 0.7f, 0.4f, aoHorizontal, 1, 4},
    {-5, 0, 10.3f, 4, 0.7f, 0.4f, aoHorizontal, 1.1f, 5},
    {-6, 0.7f, 11.8f, 4, 0.7f, 0.4f, aoHorizontal, 1.2f, 6},
    {-5, 0, 13, 4, 0.7f, 0.4f, aoHorizontal, 2, 5},
    {0, 1.5f, 20, 4, 1, 0.4f, aoVertical, 0.7f, 0.5f},
    {0, -1.5f, 20, 4, 1, 0.4f, aoVertical, 0.7f, -0.5f},
    {-1, 0.5f, 25, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {1, -0.5f, 25, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {1.5f, 0, 29, 1.5f, 2, 0.4f, aoAucune, 0, 0},
    {-1.5f, 0, 29, 1.5f, 2, 0.4f, aoAucune, 0, 0},
    {0, 0, 33, 4, 0.75f, 0.4f, aoAucune, 0, 0},
    {-2, 0, 36, 1, 2, 0.4f, aoHorizontal, 1, 2},
    {0, -0.7f, 39, 4, 0.5f, 0.2f, aoVertical, 1, 0},
    {0, 0.7f, 39, 4, 0.5f, 0.2f, aoVertical, 1, 0},
    {-0.5f, 0, 43, 1, 2, 0.4f, aoHorizontal, 0.5f, 2},
};
constexpr Bonus kBonus9[] = {
    {-0.2f, 0, 4, bVie},
    {1, 0, 16, bAgrandir},
};

// Rows 2 and 3 are the same block and both must stay. Rows 17 to 19, and again 20 to 22, come from
// both sides at one depth and end at x 0 as three stacked bands.
constexpr Obstacle kObstacles10[] = {
    {0, -0.7f, 6, 4, 0.5f, 0.2f, aoVertical, 0.4f, 0},
    {0, 0.7f, 6, 4, 0.5f, 0.2f, aoVertical, 0.4f, 0},
    {0, 0.7f, 6, 4, 0.5f, 0.2f, aoVertical, 0.4f, 0},
    {1.5f, 0, 10, 1, 2, 0.2f, aoAucune, 0, 0},
    {0, 0.7f, 10, 4, 0.6f, 0.2f, aoAucune, 0, 0},
    {-1.5f, 0, 10, 1, 2, 0.2f, aoAucune, 0, 0},
    {0, -0.7f, 10, 4, 0.6f, 0.2f, aoAucune, 0, 0},
    {-1.5f, 0, 14, 1, 2, 0.2f, aoHorizontal, 0.8f, 1.5f},
    {-1, 0.5f, 18, 2, 1, 0.4f, aoVertical, 1, -0.5f},
    {1, -0.5f, 18, 2, 1, 0.4f, aoVertical, 1, 0.5f},
    {0, 0.5f, 23, 4, 1, 0.2f, aoVertical, 1, -0.5f},
    {0, -0.5f, 26, 4, 1, 0.2f, aoVertical, 1, 0.5f},
    {-1.5f, 0.5f, 30, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {1.5f, 0.5f, 31, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {-1.5f, -0.5f, 32, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {1.5f, -0.5f, 33, 2, 1, 0.1f, aoHorizontal, 1, 0},
    {-4, 0, 36, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, -0.7f, 36, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, 0.7f, 36, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {4, 0, 40, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {-4, -0.7f, 40, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {-4, 0.7f, 40, 4, 0.7f, 0.4f, aoHorizontal, 1, 0},
    {0, -0.75f, 43, 4, 0.5f, 0.4f, aoVertical, 0.6f, 0.75f},
    {0, 0.75f, 45, 4, 0.5f, 0.4f, aoVertical, 0.6f, -0.75f},
};
constexpr Bonus kBonus10[] = {
    {-0.2f, 0, 19, bVie},
    {0, 0, 12, bAgrandir},
    {-1, 0, 27, bReduire},
};

struct RecordsNiveau {
    int numero;
    // The spans only refer to the arrays above, which have static storage and so outlive them; the
    // row counts are taken from the arrays themselves.
    std::span<const Obstacle> obstacles;
    std::span<const Bonus> bonus;
};

const RecordsNiveau kRecords[] = {
    {1, kObstacles1, kBonus1},
    {4, kObstacles4, kBonus4},
    {9, kObstacles9, kBonus9},
    {10, kObstacles10, kBonus10},
};

TEST(LevelRecords, MatchTheirTablesRowByRowInTableOrder) {
    for (const RecordsNiveau& cas : kRecords) {
        SCOPED_TRACE(::testing::Message() << "level " << cas.numero);
        const TNiveauJeu n = niveauNumero(cas.numero);

        // The sizes must agree before the loop, which indexes both lists with the same i; a
        // mismatch ends the test here.
        ASSERT_EQ(n.fNiveau.size(), cas.obstacles.size());
        for (std::size_t i = 0; i < cas.obstacles.size(); ++i) {
            // Printed from 1, to match the numbering the geometry tests use.
            SCOPED_TRACE(::testing::Message() << "obstacle " << i + 1);
            // Rows are paired by position alone, so a level holding the right records in another
            // order fails.
            const TObstacle& o = n.fNiveau[i];
            const Obstacle& a = cas.obstacles[i];
            EXPECT_EQ(o.X(), a.X);
            EXPECT_EQ(o.Y(), a.Y);
            EXPECT_EQ(o.Z(), a.Z);
            EXPECT_EQ(o.Largeur(), a.Largeur);
            EXPECT_EQ(o.Hauteur(), a.Hauteur);
            EXPECT_EQ(o.Profondeur(), a.Profondeur);
            EXPECT_EQ(o.Animation(), a.Animation);
            EXPECT_EQ(o.DureeAnimation(), a.DureeAnimation);
            EXPECT_EQ(o.FinAnimation(), a.FinAnimation);
        }

        // Bonuses follow the same rule: their listed order counts, even where it is not the order
        // of depth.
        ASSERT_EQ(n.fBonusInfo.size(), cas.bonus.size());
        for (std::size_t i = 0; i < cas.bonus.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "bonus " << i + 1);
            const TBonusInfo& b = n.fBonusInfo[i];
            EXPECT_EQ(b.X(), cas.bonus[i].X);
            EXPECT_EQ(b.Y(), cas.bonus[i].Y);
            EXPECT_EQ(b.Z(), cas.bonus[i].Z);
            EXPECT_EQ(b.TypeBonus(), cas.bonus[i].TypeBonus);
        }
    }
}

TEST(LevelRecords, KeepBothCopiesOfLevelTensRepeatedBlock) {
    const TNiveauJeu n = niveauNumero(10);
    // Dropping the duplicate would leave 23 records, and the next line would then compare two
    // different blocks.
    ASSERT_EQ(n.fNiveau.size(), 24u);
    EXPECT_EQ(n.fNiveau[1], n.fNiveau[2]);
}

// The decimals are stored as their nearest singles; the bit patterns here are worked out
// independently of the compiler's reading of decimal literals.
TEST(NearestSingle, IsWhatTheFractionalValuesHold) {
    const TNiveauJeu n9 = niveauNumero(9);
    struct Cas {
        // The value held by the level, the same number as a decimal literal, and its expected bits
        // as a hexadecimal literal.
        float stocke, decimal, binaire;
    };
    // A hexadecimal literal states the bits directly: 0x1.933334p+2 is about 1.575 * 4, the single
    // nearest to 6.3. A single keeps 23 bits after the point, so the sixth hex digit is even in
    // each of these.
    const Cas cas[] = {
        {n9.fNiveau[1].Z(), 6.3f, 0x1.933334p+2f},
        {n9.fNiveau[2].Z(), 7.6f, 0x1.e66666p+2f},
        {n9.fNiveau[3].Z(), 8.9f, 0x1.1cccccp+3f},
        {n9.fNiveau[4].Z(), 10.3f, 0x1.49999ap+3f},
        {n9.fNiveau[5].Z(), 11.8f, 0x1.79999ap+3f},
        {n9.fNiveau[0].Profondeur(), 0.4f, 0x1.99999ap-2f},
        {niveauNumero(1).VitesseDefilement(), 0.02f, 0x1.47ae14p-6f},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.stocke, c.decimal);
        // The check against the decimal alone could not reveal a literal read wrongly in the same
        // way on both sides; this one does not depend on decimal conversion.
        EXPECT_EQ(c.stocke, c.binaire);
    }
}

// ---------------------------------------------------------------------------------------------
// What holds in every level

TEST(EveryLevel, IsNamedAfterItsNumber) {
    for (int numero = 1; numero <= 10; ++numero) {
        // The separator is part of the prefix, so a name starting with "10 - " cannot pass for
        // level 1.
        const std::string prefixe = std::to_string(numero) + " - ";
        EXPECT_EQ(niveauNumero(numero).Nom().substr(0, prefixe.size()), prefixe);
    }
}

TEST(EveryLevel, StartsThePlayerAtZeroWithEveryRecordBeforeTheFinishLine) {
    for (int numero = 1; numero <= 10; ++numero) {
        SCOPED_TRACE(::testing::Message() << "level " << numero);
        const TNiveauJeu n = niveauNumero(numero);
        // The ball starts one unit ahead of the player, so a ball at z 1 puts the player at 0.
        EXPECT_EQ(n.PositionBalleDepart().z - 1.0f, 0.0f);
        for (const TObstacle& o : n.fNiveau) {
            // The range applies to centres, not to the faces of the blocks. The nearest record in
            // the tables above is the level 9 bonus at exactly 4, so the bound has to be
            // inclusive.
            EXPECT_GE(o.Z(), 4.0f);
            EXPECT_LE(o.Z(), 46.0f);
        }
        for (const TBonusInfo& b : n.fBonusInfo) {
            EXPECT_GE(b.Z(), 4.0f);
            EXPECT_LE(b.Z(), 46.0f);
        }
        // Strictly more than 46, the largest depth allowed above, so even a record at that limit
        // comes before the finish.
        EXPECT_GT(n.FinNiveau(), 46.0f);
    }
}

TEST(EveryLevel, GivesASweepTimeToEveryMovingBlockAndNoneToStillOnes) {
    for (int numero = 1; numero <= 10; ++numero) {
        const TNiveauJeu n = niveauNumero(numero);
        for (std::size_t i = 0; i < n.fNiveau.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "level " << numero << " obstacle " << i + 1);
            const TObstacle& o = n.fNiveau[i];
            if (o.Animation() == aoAucune) {
                EXPECT_EQ(o.DureeAnimation(), 0.0f);
                EXPECT_EQ(o.FinAnimation(), 0.0f);
            } else {
                // The end position is not checked for moving blocks, because 0 is a valid end: the
                // first obstacle of level 10 sweeps from y -0.7 to 0.
                EXPECT_GT(o.DureeAnimation(), 0.0f);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry the levels rely on. Tunnel interior: x in [-2, 2], y in [-1, 1].

struct Intervalle {
    float bas, haut;
};

// Turns a centre and a size into the two edges along one axis: centre -4 with size 2 gives -5 to
// -3.
Intervalle etendue(float centre, float taille) {
    return {centre - taille / 2, centre + taille / 2};
}

// The block where its sweep ends (a still block stays where it is).
TObstacle enFinDeCourse(TObstacle o) {
    // The block is received by value, so the caller's copy keeps its starting position. Only the
    // axis of the sweep changes: obstacle 8 of level 1 goes from x -4 to x -1 and keeps its y.
    if (o.Animation() == aoHorizontal) o.setX(o.FinAnimation());
    if (o.Animation() == aoVertical) o.setY(o.FinAnimation());
    return o;
}

// True when the block overlaps the interior in both x and y. The comparisons are strict, so merely
// touching a wall counts as outside: obstacle 10 of level 4 spans y -3 to -1 and is not in the
// tunnel. Depth plays no part.
bool dansLeTunnel(const TObstacle& o) {
    const Intervalle x = etendue(o.X(), o.Largeur());
    const Intervalle y = etendue(o.Y(), o.Hauteur());
    return x.bas < 2 && x.haut > -2 && y.bas < 1 && y.haut > -1;
}

// Returns the blocks in the order asked for, as copies, since the level they come from is local to
// this function.
std::vector<TObstacle> choisir(int numero, const std::vector<int>& rangs) {
    const TNiveauJeu n = niveauNumero(numero);
    std::vector<TObstacle> blocs;
    for (int rang : rangs) blocs.push_back(n.fNiveau.at(rang - 1));
    return blocs;
}

struct Groupe {
    int numero;
    std::vector<int> rangs;  // obstacle numbers, counted from 1
};

TEST(ClosingSweeps, CoverTheWholeCrossSectionAtTheirEnd) {
    // Each group must close the tunnel by itself: four single blocks, then four sets of three
    // whose bands only do so together.
    const Groupe groupes[] = {
        {5, {10}},      {5, {11}},      {6, {7}},           {6, {8}},
        {6, {1, 2, 3}}, {6, {4, 5, 6}}, {10, {17, 18, 19}}, {10, {20, 21, 22}},
    };
    for (const Groupe& g : groupes) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << g.numero << " from obstacle " << g.rangs.front());
        std::vector<Intervalle> bandes;
        const std::vector<TObstacle> blocs = choisir(g.numero, g.rangs);
        for (const TObstacle& debut : blocs) {
            const TObstacle fin = enFinDeCourse(debut);
            // Blocks at different depths would leave a way through between them even if their
            // outlines covered the section.
            EXPECT_EQ(fin.Z(), blocs.front().Z());
            const Intervalle x = etendue(fin.X(), fin.Largeur());
            // Each block must reach both side walls. That reduces the question of coverage to one
            // axis, and only the y bands need to be collected.
            EXPECT_LE(x.bas, -2.0f);
            EXPECT_GE(x.haut, 2.0f);
            bandes.push_back(etendue(fin.Y(), fin.Hauteur()));
        }
        // The pass below looks for gaps from low y to high y, so the bands must be sorted by their
        // lower edge.
        std::sort(bandes.begin(), bandes.end(),
                  [](Intervalle a, Intervalle b) { return a.bas < b.bas; });
        // Everything from y -1 up to this value is covered so far. For obstacles 17 to 19 of level
        // 10 the bands end at -0.35, 0.35 and 1.05, each starting where the one before it ends, so
        // the last value passes 1 with no gap.
        float couvert = -1.0f;
        for (const Intervalle& b : bandes) {
            EXPECT_LE(b.bas, couvert) << "gap in y";
            // The maximum keeps the value from falling back when a band lies wholly inside an
            // earlier one.
            couvert = std::max(couvert, b.haut);
        }
        EXPECT_GE(couvert, 1.0f);
    }
}

TEST(BlocksBeyondTheWalls, EnterTheTunnelOnlyByTheirMotion) {
    const Groupe groupes[] = {{1, {8, 9}}, {4, {10, 11, 12, 13}}, {5, {10, 11}}};
    for (const Groupe& g : groupes) {
        // Follows the loop over the blocks so that a failure names the obstacle number in the
        // level, not its place in the group.
        int rang = 0;
        for (const TObstacle& o : choisir(g.numero, g.rangs)) {
            SCOPED_TRACE(::testing::Message()
                         << "level " << g.numero << " obstacle " << g.rangs[rang++]);
            EXPECT_FALSE(dansLeTunnel(o));
            // Obstacle 12 of level 4 starts over x -5 to -3, outside the wall at -2, and ends over
            // -2 to 0, inside.
            EXPECT_TRUE(dansLeTunnel(enFinDeCourse(o)));
        }
    }
}

TEST(WallToWallSweeps, EndAsFarBeyondOneWallAsTheyStartBeyondTheOther) {
    const Groupe groupes[] = {{6, {13, 14, 15, 16, 17, 18, 19}}, {9, {1, 2, 3, 4, 5, 6, 7}}};
    for (const Groupe& g : groupes) {
        int rang = 0;
        for (const TObstacle& o : choisir(g.numero, g.rangs)) {
            SCOPED_TRACE(::testing::Message()
                         << "level " << g.numero << " obstacle " << g.rangs[rang++]);
            EXPECT_EQ(o.Animation(), aoHorizontal);
            EXPECT_EQ(o.FinAnimation(), -o.X());
            // A block 4 wide at x -4 has its right edge exactly on the wall at -2, hence the
            // inclusive bound.
            EXPECT_LE(etendue(o.X(), o.Largeur()).haut, -2.0f);
            // Its mirrored end covers x 2 to 6, touching the other wall from outside, which
            // dansLeTunnel does not count as inside.
            EXPECT_FALSE(dansLeTunnel(enFinDeCourse(o)));
        }
    }
}

TEST(LevelFour, SweepsThreeSmallBlocksThroughTheGapBetweenItsDeepSlabs) {
    const TNiveauJeu n = niveauNumero(4);
    // Both slabs must fill the same stretch of tunnel, 39 - 5 to 39 + 5, for the opening between
    // them to run along its whole length.
    for (int rang : {14, 15}) {
        const Intervalle z = etendue(n.fNiveau[rang - 1].Z(), n.fNiveau[rang - 1].Profondeur());
        EXPECT_EQ(z.bas, 34.0f);
        EXPECT_EQ(z.haut, 44.0f);
    }
    // y grows downwards here, so the ceiling slab is obstacle 15, at y -0.75, and the floor slab
    // is obstacle 14, at 0.75. The fields bas and haut mean the smaller and larger value, not
    // lower and higher in the picture.
    const Intervalle plafond = etendue(n.fNiveau[14].Y(), n.fNiveau[14].Hauteur());
    const Intervalle sol = etendue(n.fNiveau[13].Y(), n.fNiveau[13].Hauteur());
    for (int rang : {16, 17, 18}) {
        const TObstacle& o = n.fNiveau[rang - 1];
        SCOPED_TRACE(rang);
        EXPECT_GT(o.Z(), 34.0f);
        EXPECT_LT(o.Z(), 44.0f);
        // The ceiling slab ends at -0.5 and the floor slab starts at 0.5, while a small block
        // spans exactly -0.5 to 0.5. The bounds are inclusive because the blocks fit with no room
        // to spare.
        EXPECT_GE(etendue(o.Y(), o.Hauteur()).bas, plafond.haut);
        EXPECT_LE(etendue(o.Y(), o.Hauteur()).haut, sol.bas);
        // The sweep ends at the mirror of its start, as when obstacle 16 goes from x -2 to 2.
        EXPECT_EQ(o.FinAnimation(), -o.X());
    }
}

}  // namespace
