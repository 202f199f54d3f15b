// What the game lets the player hear: each event of play once, at the frame it happens, and
// sounds that are well made.

#include "form/sounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "acces_test.h"
#include "engine/audio/mixer.h"
#include "form_fixture.h"

namespace {

using engine::Vec3;
using tubrix_test::FormeMontree;

class Sons : public FormeMontree {
  protected:
    Sons() {
        form.jeu = ejMenu;
        tick();
        entendus.clear();
    }
    void jouer() {
        cliquer(*form.Button1);
        while (form.aniTransition->running()) tick();
        form.aniPrincipale->stopAtCurrent();  // each step the test's own
        entendus.clear();
    }
};

TEST_F(Sons, AButtonClicks) {
    cliquer(*form.Button3);
    EXPECT_EQ(entendus, std::vector<std::string>{"clic"});
}

TEST_F(Sons, ABounceIsHeardAtItsFirstFrameOnlyOncePerContact) {
    jouer();
    const float z = form.dmyJoueur->position().z;
    for (int trame = 0; trame < 3; ++trame) {  // one contact over three frames
        form.Balle->setPosition({0, 0, z + 0.05f});
        tick();
    }
    EXPECT_EQ(entendus, std::vector<std::string>{"rebond"});
    form.Balle->setPosition({0, 0, z + 5});
    tick(10);
    form.Balle->setPosition({0, 0, z + 0.05f});
    tick();
    EXPECT_EQ(entendus, (std::vector<std::string>{"rebond", "rebond"})) << "a second contact";
}

TEST_F(Sons, ABonusALostLifeAndTheLossAreEachHeardOnce) {
    jouer();
    auto& bonus = form.zoneJeu->add<engine::ProxyObject>("bonus");
    bonus.setSourceObject(form.modeleBonusVie);
    bonus.setSize(Vec3(0.2f));
    bonus.setPosition({1, 0, 30});
    bonus.tag = etReduire;
    bonus.onRender = [this](auto& s, auto& ctx) { form.BonusRender(s, ctx); };
    form.Balle->setPosition({1.05f, 0, 30});
    tick(3);
    EXPECT_EQ(entendus, std::vector<std::string>{"reduire"});
    entendus.clear();

    form.nbVie = 1;
    form.Balle->setPosition({0, 0, form.dmyJoueur->position().z - 2});
    AccesTest::AvancerJeu(form);
    for (int t = 0; t < 400 && !form.layMessage->visible(); ++t) tick();
    ASSERT_TRUE(form.layMessage->visible());
    tick(50);
    const auto fois = [&](const char* nom) {
        return std::count(entendus.begin(), entendus.end(), nom);
    };
    EXPECT_EQ(entendus.front(), "viePerdue");
    EXPECT_EQ(fois("viePerdue"), 1);
    EXPECT_EQ(fois("perdu"), 1) << "under \"Perdu :(\", once";
}

TEST(SonsDuJeu, EachIsMadeEndsAtZeroAndAllAtOnceStayInRange) {
    const SonsDuJeu sons(48000);
    engine::audio::Mixer mixer;
    for (std::size_t i = 0; i < kNombreDeSons; ++i) {
        const auto& s = sons[static_cast<Son>(i)];
        ASSERT_GT(s.size(), 480u) << nomDuSon(static_cast<Son>(i));
        EXPECT_EQ(s.back(), 0.0f) << nomDuSon(static_cast<Son>(i));
        mixer.play(s);
    }
    std::vector<float> out(2 * 48000);
    mixer.mix(out.data(), 48000, 2);
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 1.0f);
    EXPECT_GE(*std::min_element(out.begin(), out.end()), -1.0f);
}

}  // namespace
