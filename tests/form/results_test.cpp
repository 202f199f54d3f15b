// The results as the player meets them: stored at each win, read back at start, listed, and
// unlocking levels; a damaged or unreachable file is told about and loses nothing.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "acces_test.h"
#include "form_fixture.h"
#include "support/recorded_paint.h"

namespace {

namespace fs = std::filesystem;
using tubrix_test::FormeMontree;
using Entrees = std::vector<std::string>;

std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Resultats : public FormeMontree {
  protected:
    fs::path fichier() const { return documents.chemin() / "tubrix.txt"; }
    // The won tick for level `n` with `rebonds` bounces, as play reaches it.
    std::string gagner(int n, int rebonds) {
        form.jeu = ejGagne;
        form.numNiveau = n;
        form.nbRebond = rebonds;
        form.aniPrincipale->start();
        return form.lMessage->text();
    }
    // The won tick on another form.
    static void gagner(TfPrincipale& f, int n, int rebonds) {
        f.jeu = ejGagne;
        f.numNiveau = n;
        f.nbRebond = rebonds;
        f.aniPrincipale->start();
    }
    // A form started on a results file holding `octets`.
    std::unique_ptr<TfPrincipale> relancer(const std::string& octets) {
        std::ofstream(fichier(), std::ios::binary) << octets;
        return std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                              options());
    }
};

TEST_F(Resultats, TheFileSitsInTheDocumentsFolder) {
    EXPECT_EQ(form.nomFichierStat, fichier().string());
}

TEST_F(Resultats, AResultIsStoredOnlyWhenItImprovesAndTheFileFollows) {
    struct Cas {
        int rebonds;
        bool record;
        std::string octets;
    };
    const Cas cas[] = {
        {7, true, "7\r\n"}, {9, false, "7\r\n"}, {7, false, "7\r\n"}, {5, true, "5\r\n"}};
    for (const Cas& c : cas) {
        fs::remove(fichier());
        const bool ecrit = gagner(1, c.rebonds).find("Record !") != std::string::npos;
        EXPECT_EQ(ecrit, c.record) << c.rebonds;
        EXPECT_EQ(fs::exists(fichier()), c.record) << "written only on a change";
        if (c.record) {
            EXPECT_EQ(contenu(fichier()), c.octets);
        }
    }
    gagner(2, 30);
    EXPECT_EQ(contenu(fichier()), "5\r\n30\r\n");
}

TEST(FusionDesResultats, KeepsTheLowerCountOfEachLevelAndTheLongerListsRest) {
    struct Cas {
        Entrees ici, surDisque, fusion;
    };
    const Cas cas[] = {
        {{"7"}, {"7", "9", "6"}, {"7", "9", "6"}},  // the other game went further
        {{"5", "9"}, {"7"}, {"5", "9"}},            // this one did
        {{"10", "7"}, {"7", "5"}, {"7", "5"}},      // each level's lower count
        {{"abc", "4"}, {"3", "x"}, {"abc", "x"}},   // not a number counts as 0
        {{"007", "-2"}, {"7", "-2"}, {"7", "-2"}},  // a tie keeps the disk's entry
        {{}, {"12"}, {"12"}},
        {{"12"}, {}, {"12"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(resultats::fusionner(c.ici, c.surDisque), c.fusion)
            << testing::PrintToString(c.ici) << " and " << testing::PrintToString(c.surDisque);
}

// Two games on one folder, the second started before the first's wins: a record of the second
// keeps what the first stored, says "Record !" by its own list, and lists the merged results.
TEST_F(Resultats, ASecondGameKeepsWhatTheFirstStoredMeanwhile) {
    auto autre =
        std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), options());
    gagner(1, 7);
    gagner(2, 9);
    gagner(3, 6);
    ASSERT_EQ(contenu(fichier()), "7\r\n9\r\n6\r\n");
    gagner(*autre, 1, 8);
    EXPECT_NE(autre->lMessage->text().find("Record !"), std::string::npos)
        << "a record by the list this game had";
    EXPECT_EQ(contenu(fichier()), "7\r\n9\r\n6\r\n");
    EXPECT_EQ(*autre->Statistiques, (Entrees{"7", "9", "6"}));
    gagner(*autre, 2, 4);
    EXPECT_EQ(contenu(fichier()), "7\r\n4\r\n6\r\n");
}

TEST_F(Resultats, EntriesLoadWhateverTheirLineEndsAndAreListedAsStored) {
    for (const char* octets : {"12\r\n30\r\n", "12\n30\n", "12\r30",
                               "\xEF\xBB\xBF"
                               "12\r\n30"}) {
        auto f = relancer(octets);
        EXPECT_EQ(*f->Statistiques, (Entrees{"12", "30"})) << octets;
    }
    auto f = relancer("abc\r\n\r\n8\r\n");
    f->actStatistiquesExecute();
    EXPECT_EQ(f->lstStatistiques->items(),
              (Entrees{"Niveau 1 : abc rebonds", "Niveau 2 :  rebonds", "Niveau 3 : 8 rebonds"}));
    EXPECT_TRUE(f->recStatistiques->visible());
    f->btnOKClick();
    EXPECT_FALSE(f->recStatistiques->visible());
}

// More results than there are levels (a file kept from elsewhere): the panel shows ten rows,
// and the wheel over it brings the twelfth in.
TEST_F(Resultats, TwelveResultsAreAllReachableInTheResultsPanel) {
    std::string octets;
    for (int i = 1; i <= 12; ++i) octets += std::to_string(i * 10) + "\r\n";
    auto f = relancer(octets);
    f->vue.setSize(640, 360);
    f->FormShow();
    f->affichage3DClick();
    engine::ManualClock horloge;
    engine::runNextTimerEvent(horloge, f->minuterie(), f->vue);  // the menu's first tick
    f->actStatistiquesExecute();
    auto dessine = [&](const std::string& item) {
        for (const auto& c : tubrix_test::paintTree(f->surcouches.root()))
            if (c.kind == engine::ui::DrawCommand::Kind::Text && c.text.text == item) return true;
        return false;
    };
    EXPECT_FALSE(dessine("Niveau 12 : 120 rebonds"));
    f->vue.wheel(320, 150, -1);
    EXPECT_TRUE(dessine("Niveau 12 : 120 rebonds"));
}

TEST_F(Resultats, ANonNumberIsNeverBeatenAndKeepsItsPlace) {
    auto f = relancer("abc\r\n");
    f->jeu = ejGagne;
    f->numNiveau = 1;
    f->nbRebond = 0;
    f->aniPrincipale->start();
    EXPECT_EQ(*f->Statistiques, Entrees{"abc"});
}

TEST_F(Resultats, AWriteKeepsTheEncodingAndMarkTheFileCameIn) {
    auto f =
        relancer(std::string("\xFF\xFE"
                             "9\0\r\0\n\0",
                             8));
    f->jeu = ejGagne;
    f->numNiveau = 1;
    f->nbRebond = 4;
    f->aniPrincipale->start();
    EXPECT_EQ(contenu(fichier()), std::string("\xFF\xFE"
                                              "4\0\r\0\n\0",
                                              8));
}

TEST_F(Resultats, TheSelectionUnlocksOneLevelPastTheResults) {
    struct Cas {
        std::size_t resultats;
        std::size_t actifs;
    };
    for (const Cas c : {Cas{0, 1}, {3, 4}, {9, 10}, {10, 10}, {12, 10}}) {
        *form.Statistiques = Entrees(c.resultats, "5");
        form.actSelectionnerNiveauExecute();
        std::size_t actifs = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(form.btnNiveau[i]->enabled(), i < c.actifs) << c.resultats << " results";
            actifs += form.btnNiveau[i]->enabled();
        }
        EXPECT_EQ(actifs, c.actifs);
        EXPECT_TRUE(form.recSelectionNiveau->visible());
    }
    form.btnRetourClick();
    EXPECT_FALSE(form.recSelectionNiveau->visible());
}

TEST_F(Resultats, TheTopRowTakesHalfThePanelAboveTheBackStrip) {
    ouvrirMenu();
    form.actSelectionnerNiveauExecute();
    EXPECT_EQ(form.layBoutonsHaut->height(), 155.0f);
    EXPECT_EQ(form.btnNiveau[4]->absoluteRect(), (engine::RectF{510, 20, 105, 115}));
    form.vue.setSize(640, 310);
    form.actSelectionnerNiveauExecute();
    EXPECT_EQ(form.layBoutonsHaut->height(), 130.0f);
}

// Decoding used to stop at the first bad byte: the damaged line read as another number, and
// the lines after it were dropped from the list and then from the file.
TEST_F(Resultats, ALineThatDoesNotDecodeStillCountsAndIsWrittenBackAsItWas) {
    auto f = relancer("4\r\n6\r\n\xE9t\xE9\r\n9\r\n");
    EXPECT_EQ(*f->Statistiques, (Entrees{"4", "6", "\xC3\xA9t\xC3\xA9", "9"}));
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_NE(avertissements[0].find("illisible"), std::string::npos) << avertissements[0];
    f->actSelectionnerNiveauExecute();
    EXPECT_TRUE(f->btnNiveau[4]->enabled()) << "four lines, five levels";
    gagner(*f, 5, 2);
    EXPECT_EQ(contenu(fichier()), "4\r\n6\r\n\xE9t\xE9\r\n9\r\n2\r\n");
    EXPECT_FALSE(fs::exists(fichier().string() + ".illisible")) << "nothing was lost to keep";
}

TEST_F(Resultats, AFolderInPlaceOfTheFileIsToldAboutAndTheGameGoesOn) {
    fs::create_directories(fichier() / "x");
    auto f = std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), options());
    EXPECT_TRUE(f->Statistiques->empty());
    EXPECT_EQ(avertissements.size(), 1u);
    f->jeu = ejGagne;
    f->numNiveau = 1;
    f->nbRebond = 3;
    f->aniPrincipale->start();
    EXPECT_EQ(*f->Statistiques, Entrees{"3"}) << "the list keeps the change";
    EXPECT_TRUE(fs::is_directory(fichier() / "x")) << "nothing of it is lost";
    EXPECT_EQ(avertissements.size(), 1u) << "told once, at start";
}

TEST_F(Resultats, WithoutAnyHomeTheResultsStayInMemoryAndThePlayerIsToldOnce) {
    OptionsFormulaire o = options();
    o.documents.reset();
    const char* home = std::getenv("HOME");
    const std::string ancien = home ? home : "";
    ::unsetenv("HOME");
    auto f = std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), o);
    if (!ancien.empty()) ::setenv("HOME", ancien.c_str(), 1);
    EXPECT_EQ(f->nomFichierStat, "");
    for (int n = 1; n <= 2; ++n) {
        f->jeu = ejGagne;
        f->numNiveau = n;
        f->nbRebond = 3;
        f->aniPrincipale->start();
    }
    EXPECT_EQ(*f->Statistiques, (Entrees{"3", "3"}));
    EXPECT_EQ(avertissements.size(), 1u);
}

}  // namespace
