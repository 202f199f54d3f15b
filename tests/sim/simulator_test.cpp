// The driver that outside scripts rely on: every answer is one JSON line, errors name their
// line and never stop the run, and time moves only by the script's ticks.
#include "tools/tubrix-sim/simulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace {

struct Answers {
    int status;
    std::vector<std::string> lines;
};

Answers run(const std::string& script, const std::string& reglages = {}) {
    const tubrix_test::DossierTemporaire documents;
    OptionsSimulateur options{.documents = documents.chemin()};
    if (!reglages.empty()) {
        options.reglages = documents.chemin() / "tubrix.conf";
        std::ofstream(*options.reglages) << reglages;
    }
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), options);
    std::istringstream in(script);
    std::ostringstream out;
    Answers r{sim.executerScript(in, out), {}};
    std::istringstream lines(out.str());
    for (std::string l; std::getline(lines, l);) r.lines.push_back(l);
    return r;
}

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

TEST(Simulator, AnswersStateWithTheTimeTheScriptHasSpent) {
    const Answers r = run("state\ntick 5\nwait 0.25\nstate\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(contains(r.lines[0], "{\"state\":{\"t\":0,")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[1], "\"t\":0.3")) << r.lines[1];
    for (const char* key : {"\"transition\":{\"running\":", "\"balle\":[", "\"joueur\":[0,0,-23]",
                            "\"usingDesignCamera\":true", "\"jeu\":\"ejIntro\"", "\"visible\":["})
        EXPECT_TRUE(contains(r.lines[1], key)) << key << " in " << r.lines[1];
}

// The settings in force are in the state: the defaults, or what the settings file given holds.
TEST(Simulator, RunsOnTheDefaultsUnlessGivenASettingsFile) {
    const std::string defauts = run("state\n").lines.at(0);
    EXPECT_TRUE(contains(defauts, "\"settings\":{\"volume\":100,\"muet\":false,")) << defauts;
    EXPECT_TRUE(contains(defauts, "\"acceleration\":true,")) << defauts;
    const std::string donnes = run("state\n", "muet=oui\nacceleration=non\n").lines.at(0);
    EXPECT_TRUE(contains(donnes, "\"muet\":true,")) << donnes;
    EXPECT_TRUE(contains(donnes, "\"acceleration\":false,")) << donnes;
    EXPECT_TRUE(contains(donnes, "\"muted\":true")) << donnes;
}

// The panels over everything show in `visible` as the keys open them, and their controls are
// clicked by name.
TEST(Simulator, NamesThePanelsOverEverythingWhileTheyShow) {
    const Answers r =
        run("click affichage3D\ntick 1\nkey O down\nstate\nclick chkSon\nkey Escape down\n"
            "click Button1\ntick 120\nkey P down\nkey F1 down\nstate\nkey Escape down\n"
            "click btnAbandonner\ntick 1\nstate\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_TRUE(contains(r.lines[0], "\"layMenu\",\"options\"]")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[1], "\"pauseMenu\",\"commandes\",\"indiceCommandes\"]"))
        << r.lines[1];
    EXPECT_TRUE(contains(r.lines[1], "\"muet\":true,")) << r.lines[1];
    EXPECT_TRUE(contains(r.lines[2], "\"jeu\":\"ejMenu\"")) << r.lines[2];
    EXPECT_TRUE(contains(r.lines[2], "\"layMenu\"]")) << r.lines[2];
}

// The keys' bot plays level 1 with the arrows alone: the paddle leaves the centre and no life
// is lost.
TEST(Simulator, TheKeysBotFollowsTheBallWithTheArrows) {
    const Answers r =
        run("click affichage3D\ntick 1\nclick Button1\nautoplay keys\nwait 6\nstate\n"
            "autoplay off\nautoplay sideways\n");
    EXPECT_EQ(r.status, 1) << "the last line is no bot";
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(contains(r.lines[0], "\"nbVie\":5,")) << r.lines[0];
    EXPECT_FALSE(contains(r.lines[0], "\"position\":[0,0,")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[1], "autoplay on|off|keys")) << r.lines[1];
}

TEST(Simulator, ReportsEveryBadLineWithItsNumberAndGoesOn) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"tick", "usage"},  {"tick -3", "tick"},       {"tick many", "tick"},
        {"wait x", "wait"}, {"resize 0 10", "resize"}, {"jump", "unknown command"},
    };
    for (const Case& c : cases) {
        const Answers r = run(std::string("# comment\n\n") + c.line + "\nstate\n");
        EXPECT_EQ(r.status, 1) << c.line;
        ASSERT_EQ(r.lines.size(), 2u) << c.line;
        EXPECT_TRUE(contains(r.lines[0], "\"error\":")) << r.lines[0];
        EXPECT_TRUE(contains(r.lines[0], c.reason)) << r.lines[0];
        EXPECT_TRUE(contains(r.lines[0], "\"line\":3")) << r.lines[0];
        EXPECT_TRUE(contains(r.lines[1], "{\"state\":")) << "the run goes on after " << c.line;
    }
}

// Scripts come from anywhere: a line that is not UTF-8 still gets an answer in UTF-8, its odd
// bytes shown as U+FFFD and its control characters escaped.
TEST(Simulator, AnswersAreValidUtf8WhateverTheBytesOfTheLine) {
    const Answers r = run("fr\xC3\x28ob \xFF\x01\xE2\x82\n");
    ASSERT_EQ(r.lines.size(), 1u);
    const std::string& l = r.lines[0];
    EXPECT_TRUE(contains(l, "fr\xEF\xBF\xBD(ob")) << l;
    for (std::size_t i = 0; i < l.size();) {
        const auto c = static_cast<unsigned char>(l[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        ASSERT_NE(n, 0u) << "a byte that starts no UTF-8 sequence at " << i << " in " << l;
        for (std::size_t k = 1; k < n; ++k)
            ASSERT_EQ(static_cast<unsigned char>(l[i + k]) & 0xC0, 0x80) << "at " << i + k;
        EXPECT_GE(c, 0x20u) << "a raw control character at " << i;
        i += n;
    }
}

TEST(Simulator, LevelAnswersTheCatalogueAsStoredInSinglePrecision) {
    const Answers r = run("level 9\nlevel 10\nlevel 0\n");
    ASSERT_EQ(r.lines.size(), 3u);
    // 6.3 as the nearest single, printed so it reads back exactly.
    EXPECT_TRUE(contains(r.lines[0], "\"z\":6.30000019")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[0], "\"nom\":\"9 - Nocturne\"")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[1], "\"typeLumiere\":\"Directional\"")) << r.lines[1];
    EXPECT_TRUE(contains(r.lines[2], "\"error\":")) << r.lines[2];
    EXPECT_EQ(r.status, 1);
}

// Scripts outside the project read the level's instances: the obstacles where their sweeps have
// them now, the bonuses with their tags until they are taken.
TEST(Simulator, StateListsTheBonusesAndObstaclesInChildOrder) {
    const Answers r = run("state\nclick affichage3D\ntick 1\nclick Button1\ntick 1\nstate\n");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(contains(r.lines[0], "\"bonus\":[],\"obstacles\":[]")) << r.lines[0];
    // Level 1: a life, then an enlargement; its first obstacle, the floor step.
    EXPECT_TRUE(contains(r.lines[1],
                         "\"bonus\":[{\"tag\":4,\"visible\":true,\"position\":[-1,"
                         "0.5,32]},{\"tag\":2,\"visible\":true,\"position\":[0,0.5,25]}]"))
        << r.lines[1];
    EXPECT_TRUE(contains(r.lines[1], "\"obstacles\":[{\"position\":[0,-0.5,7],\"size\":[4,1,"))
        << r.lines[1];
}

TEST(Simulator, KeysPlayAndPauseAsInTheWindow) {
    const Answers r =
        run("key Return down\nkey Return up\ntick 1\nkey Down down\nkey Return down\nwait 2.1\n"
            "key Right down\ntick 10\nstate\nkey Escape down\ntick 50\nstate\nkey F11 down\n"
            "key Q down\nfocus gained\nkey Escape down\nstate\n");
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_TRUE(contains(r.lines[0], "\"jeu\":\"ejJeu\",")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[0], "\"paused\":false")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[0], "\"raquette\":{\"position\":[0.550000012,0,0]")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[1], "\"paused\":true")) << r.lines[1];
    EXPECT_TRUE(contains(r.lines[1], "\"raquette\":{\"position\":[0.550000012,0,0]"))
        << "nothing moves while paused: " << r.lines[1];
    EXPECT_TRUE(contains(r.lines[2], "fullscreen")) << r.lines[2];
    EXPECT_TRUE(contains(r.lines[3], "unknown key")) << r.lines[3];
    EXPECT_TRUE(contains(r.lines[4], "\"paused\":false")) << r.lines[4];
}

// The stick moves the paddle in proportion past its dead zone, full deflection as fast as the
// keys; Start pauses and A resumes.
TEST(Simulator, ThePadsStickAndButtonsPlayAsTheKeysDo) {
    const Answers r = run(
        "pad button a down\npad button a up\ntick 1\npad button dpdown down\npad button a down\n"
        "wait 2.1\npad axis leftx 0.1\ntick 10\nstate\npad axis leftx 1\ntick 10\nstate\n"
        "pad axis leftx 0.575\ntick 10\nstate\npad axis leftx 0\ntick 30\nstate\n"
        "pad button start down\nstate\npad button a down\nstate\npad button x down\n");
    ASSERT_EQ(r.lines.size(), 7u);
    const char* positions[] = {"[0,0,0]", "[0.399999946,0,0]", "[0.599999905,0,0]", "[0,0,0]"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(contains(r.lines[i], std::string("\"raquette\":{\"position\":") + positions[i]))
            << i << ": " << r.lines[i];
    EXPECT_TRUE(contains(r.lines[4], "\"paused\":true")) << r.lines[4];
    EXPECT_TRUE(contains(r.lines[5], "\"paused\":false")) << r.lines[5];
    EXPECT_TRUE(contains(r.lines[6], "unknown pad button")) << r.lines[6];
}

// On a 2x screen every control keeps its place and size in window units, and a click at a
// button's place still reaches it.
TEST(Simulator, ALayoutAtScaleTwoIsTheLayoutAtScaleOne) {
    const Answers r =
        run("click affichage3D\ntick 1\nlayout\nscale 2\nlayout\nclick Button3\nstate\n");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0], r.lines[1]);
    EXPECT_TRUE(contains(r.lines[2], "\"recStatistiques\"]")) << r.lines[2];
}

// Each state lists the sounds asked for since the one before, with their times.
TEST(Simulator, StateListsTheSoundsSinceTheLastState) {
    const Answers r = run("click affichage3D\ntick 1\nstate\nclick Button3\nstate\nstate\n");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_TRUE(contains(r.lines[0], "\"sounds\":[]")) << r.lines[0];
    EXPECT_TRUE(contains(r.lines[1], "\"sounds\":[{\"t\":0.01,\"name\":\"clic\"}]")) << r.lines[1];
    EXPECT_TRUE(contains(r.lines[2], "\"sounds\":[]")) << r.lines[2];
}

// The WAV holds the session as the mixer would have played it: the level's first bounce starts
// at its tick and is cut short by M, and there is silence between the sounds.
TEST(Simulator, SoundDumpWritesWhatThePlayerWouldHaveHeard) {
    const tubrix_test::DossierTemporaire documents;
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                   OptionsSimulateur{.documents = documents.chemin()});
    const auto wav = documents.chemin() / "session 1.wav";
    std::ostringstream out;
    // Level 1 with nobody playing: a click at 0.01 s, the first bounce at 4.07 s.
    for (const char* ligne : {"click affichage3D", "tick 1", "click Button1", "wait 4.07",
                              "key M down", "wait 0.43"})  // to 4.51 s
        ASSERT_TRUE(sim.executer(ligne, 1, out)) << ligne << out.str();
    ASSERT_TRUE(sim.executer("sound-dump " + wav.string(), 1, out)) << out.str();
    EXPECT_FALSE(sim.executer("sound-dump " + documents.chemin().string(), 2, out));
    EXPECT_TRUE(contains(out.str(), "\"error\":\"sound-dump: cannot write")) << out.str();

    std::ifstream file(wav, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(bytes.size(), 44u + 2 * 451 * 480) << "4.51 s of 16-bit mono";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    const auto peak = [&](double from, double to) {
        int most = 0;
        for (auto i = static_cast<std::size_t>(from * 48000); i < to * 48000; ++i) {
            const auto lo = static_cast<unsigned char>(bytes[44 + 2 * i]);
            const auto hi = static_cast<signed char>(bytes[45 + 2 * i]);
            most = std::max(most, std::abs(hi * 256 + lo));
        }
        return most;
    };
    EXPECT_EQ(peak(0, 0.01), 0) << "nothing before the click";
    EXPECT_GT(peak(0.01, 0.03), 1000) << "the click";
    EXPECT_EQ(peak(0.05, 3.0), 0);
    EXPECT_EQ(peak(4.0, 4.07), 0) << "the bounce not before its tick";
    EXPECT_GT(peak(4.07, 4.08), 1000) << "the bounce";
    EXPECT_EQ(peak(4.11, 4.51), 0) << "muted at 4.08 s";
}

TEST(Simulator, ResizeChangesTheViewport) {
    const tubrix_test::DossierTemporaire documents;
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                   OptionsSimulateur{.documents = documents.chemin()});
    std::ostringstream out;
    EXPECT_TRUE(sim.executer("resize 800 450", 1, out));
    EXPECT_EQ(sim.formulaire().affichage3D.width(), 800);
    EXPECT_EQ(sim.formulaire().affichage3D.height(), 450);
}

}  // namespace
