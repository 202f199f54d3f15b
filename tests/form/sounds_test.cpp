// What the game lets the player hear: each event of play once, at the frame it happens, and
// sounds that are well made.

#include "form/sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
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

// A level not yet reached says no when clicked, and nothing else happens: the selection stays
// open, the game stays in the menu.
TEST_F(Sons, ALockedLevelRefusesAndNothingElseHappens) {
    form.actSelectionnerNiveauExecute();
    tick();
    entendus.clear();
    ASSERT_FALSE(form.btnNiveau[4]->enabled());
    cliquer(*form.btnNiveau[4]);
    tick();
    EXPECT_EQ(entendus, std::vector<std::string>{"refus"});
    EXPECT_TRUE(form.recSelectionNiveau->visible());
    EXPECT_EQ(form.jeu, ejMenu);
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
    poserBonus(bReduire, {1, 0, 30});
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

// What silences the game and what brings it back, on the screens where it can happen: each
// change reaches the program once, the window's going to the background slowly.
TEST_F(Sons, MutingPausingAndTheBackgroundSilenceTheGame) {
    using engine::ui::Key;
    constexpr float kVite = engine::audio::Mixer::kQuickFade;
    struct Pas {
        const char* quoi;
        std::function<void(TfPrincipale&)> faire;
        std::vector<Volume> changes;
    };
    const auto touche = [](Key k) { return [k](TfPrincipale& f) { f.vue.keyDown(k, false); }; };
    const auto perdre = [](TfPrincipale& f) { f.vue.attentionLost(); };
    const auto retrouver = [](TfPrincipale& f) { f.vue.attentionGained(); };
    const auto jouerIci = [this](TfPrincipale&) { jouer(); };
    const Pas pas[] = {
        {"M in the menu", touche(Key::M), {{0, kVite}}},
        {"M again", touche(Key::M), {{1, kVite}}},
        {"the menu in the background", perdre, {{0, 0.5f}}},
        {"back in front", retrouver, {{1, 0.5f}}},
        {"play", jouerIci, {}},
        {"a pause", touche(Key::Escape), {{0, kVite}}},
        {"play again", touche(Key::P), {{1, kVite}}},
        {"play in the background: silent and paused", perdre, {{0, 0.5f}}},
        {"back in front, still paused", retrouver, {}},
        {"play again", touche(Key::Escape), {{1, kVite}}},
        {"M while playing", touche(Key::M), {{0, kVite}}},
        {"muted: a pause changes nothing heard", touche(Key::P), {}},
        {"M while paused", touche(Key::M), {}},
        {"unmuted, play again", touche(Key::P), {{1, kVite}}},
    };
    for (const Pas& p : pas) {
        volumes.clear();
        p.faire(form);
        tick();
        EXPECT_EQ(volumes, p.changes) << p.quoi;
    }
}

// The speaker mark shows the new state for a moment and fades; a second M starts its moment
// again. It stays while the game is paused, as time does.
TEST_F(Sons, TheSpeakerMarkShowsForAMomentAfterM) {
    MarqueSon& marque = *form.marqueSon;
    EXPECT_FALSE(marque.visible());
    form.vue.keyDown(engine::ui::Key::M, false);
    EXPECT_TRUE(marque.visible());
    EXPECT_TRUE(marque.coupe());
    tick(MarqueSon::kDuree - MarqueSon::kFondu);
    EXPECT_EQ(marque.dessin().opacity(), 1.0f);
    form.vue.keyDown(engine::ui::Key::M, false);
    EXPECT_FALSE(marque.coupe());
    tick(MarqueSon::kDuree - 1);
    EXPECT_TRUE(marque.visible());
    EXPECT_LT(marque.dessin().opacity(), 0.1f) << "fading";
    tick();
    EXPECT_FALSE(marque.visible());

    jouer();
    form.vue.keyDown(engine::ui::Key::P, false);
    form.vue.keyDown(engine::ui::Key::M, false);
    tick(2 * MarqueSon::kDuree);
    EXPECT_TRUE(marque.visible()) << "time stands still in a pause";
    form.vue.keyDown(engine::ui::Key::P, false);
    tick(MarqueSon::kDuree);
    EXPECT_FALSE(marque.visible());
}

// The strongest pitch, by a plain Fourier sum from 50 to 2,000 Hz in 5 Hz steps, over 50 ms
// from `debut` (or up to the sound's end): noise in a sound does not move it.
double hauteur(const engine::audio::Samples& s, double debut, int frequence) {
    const auto a = static_cast<std::size_t>(debut * frequence);
    const std::size_t b = std::min(s.size(), a + static_cast<std::size_t>(0.05 * frequence));
    double meilleure = 0, force = -1;
    for (double f = 50; f <= 2000; f += 5) {
        double re = 0, im = 0;
        for (std::size_t i = a; i < b; ++i) {
            const double phase = 2 * std::numbers::pi * f * static_cast<double>(i) / frequence;
            re += s[i] * std::cos(phase);
            im += s[i] * std::sin(phase);
        }
        if (re * re + im * im > force) force = re * re + im * im, meilleure = f;
    }
    return meilleure;
}

// Each sound's pitch where it starts, and where it goes: the enlargement rises, the shrink
// falls, the chime and the phrases climb or drop by notes, the lost life sinks.
TEST(SonsDuJeu, EachSoundIsInItsPitchRegion) {
    struct Region {
        double debut, min, max;  // seconds into the sound, Hz
    };
    struct Cas {
        Son son;
        Region attaque;  // the first 50 ms
        Region suite;    // later; min 0 where the sound does not change
    };
    // clang-format off
    const Cas cas[] = {
        {Son::Rebond,        {0, 470, 540},    {0, 0, 0}},
        {Son::Obstacle,      {0, 130, 190},    {0, 0, 0}},
        {Son::Agrandir,      {0, 380, 480},    {0.19, 750, 920}},
        {Son::Reduire,       {0, 820, 920},    {0.19, 380, 500}},
        {Son::Vie,           {0, 640, 680},    {0.15, 960, 1020}},
        {Son::ViePerdue,     {0, 260, 310},    {0.35, 100, 160}},
        {Son::NiveauGagne,   {0, 500, 545},    {0.25, 760, 810}},
        {Son::Perdu,         {0, 375, 410},    {0.2, 295, 330}},
        {Son::Felicitations, {0, 500, 545},    {0.45, 1020, 1070}},
        {Son::Clic,          {0, 1050, 1450},  {0, 0, 0}},
    };
    // clang-format on
    const SonsDuJeu sons(48000);
    for (const Cas& c : cas) {
        const auto& s = sons[c.son];
        for (const Region& r : {c.attaque, c.suite}) {
            if (r.min == 0) continue;
            const double f = hauteur(s, r.debut, 48000);
            EXPECT_TRUE(f >= r.min && f <= r.max)
                << nomDuSon(c.son) << " at " << r.debut << " s: " << f << " Hz";
        }
    }
}

TEST(SonsDuJeu, EachIsMadeEndsAtZeroAndAllAtOnceStayInRange) {
    const SonsDuJeu sons(48000);
    engine::audio::Mixer mixer(48000);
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
