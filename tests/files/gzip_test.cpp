// gzip for the files the game keeps compressed: what it writes reads back, a member is read up
// to a limit and no further, and anything but one whole member is told apart.
#include "engine/files/gzip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GunzipEnding;

TEST(Gzip, WhatIsCompressedReadsBackAndIsTheSameEachTime) {
    for (const std::string& texte : {std::string(), std::string("fin\n"), std::string(100'000, 'a'),
                                     std::string("\0\x1f\x8b", 3)}) {
        const std::string octets = engine::gzipped(texte);
        EXPECT_TRUE(engine::looksGzipped(octets));
        EXPECT_EQ(engine::gzipped(texte), octets) << "no time or name in the header";
        const engine::Gunzipped lu = engine::gunzipped(octets, texte.size());
        EXPECT_EQ(lu.ending, GunzipEnding::Whole) << texte.size() << " bytes";
        EXPECT_EQ(lu.bytes, texte);
    }
    EXPECT_LT(engine::gzipped(std::string(100'000, 'a')).size(), 1'000u);
}

// A member that inflates past the limit stops there: a few kilobytes that would inflate to
// gigabytes cost the reader no more than the limit.
TEST(Gzip, ReadsUpToTheLimitAndNoFurther) {
    const std::string octets = engine::gzipped(std::string(50'000, 'z'));
    EXPECT_EQ(engine::gunzipped(octets, 50'000).ending, GunzipEnding::Whole);
    const engine::Gunzipped trop = engine::gunzipped(octets, 49'999);
    EXPECT_EQ(trop.ending, GunzipEnding::TooLarge);
    EXPECT_TRUE(trop.bytes.empty());
}

struct CasAbime {
    const char* nom;
    std::string octets;
};

std::string retouche(std::string octets, std::size_t ou) {
    octets[ou] = static_cast<char>(octets[ou] ^ 0x01);
    return octets;
}

const std::string kMembre = engine::gzipped("tubrix-replay 3\njeu 0.9.0\nfin\n");

class GzipDamaged : public ::testing::TestWithParam<CasAbime> {};

TEST_P(GzipDamaged, IsToldAndGivesNothing) {
    const engine::Gunzipped lu = engine::gunzipped(GetParam().octets, 1 << 20);
    EXPECT_EQ(lu.ending, GunzipEnding::Damaged);
    EXPECT_TRUE(lu.bytes.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Octets, GzipDamaged, ::testing::Values(
    CasAbime{"Vide", ""},
    CasAbime{"PasDuGzip", "tubrix-replay 3\n"},
    CasAbime{"EnteteSeule", kMembre.substr(0, 10)},
    CasAbime{"SansSaFin", kMembre.substr(0, kMembre.size() - 1)},
    CasAbime{"SommeFausse", retouche(kMembre, kMembre.size() - 6)},
    CasAbime{"LongueurFausse", retouche(kMembre, kMembre.size() - 2)},
    CasAbime{"DonneesAbimees", retouche(kMembre, 12)},
    CasAbime{"SuiviDAutreChose", kMembre + "x"},
    CasAbime{"DeuxMembres", kMembre + kMembre}),
    [](const auto& instance) { return std::string(instance.param.nom); });
// clang-format on

}  // namespace
