// The game's loop on a manual clock: a surface whose waits move the clock on, and a renderer
// whose pictures cost what a slow machine's would. Whatever a picture costs, every timer event
// gets its frame of the scene, so the window plays the game tubrix-sim plays.
#include "app/game_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/clock.h"
#include "engine/scene/shapes.h"
#include "engine/ui/fixed_advance_text_measurer.h"
#include "engine/ui/label.h"
#include "form/principale.h"
#include "harness/autoplay.h"
#include "harness/level_start.h"
#include "support/temp_folder.h"
#include "tools/tubrix-sim/simulator.h"

namespace {

constexpr double kRefresh = 1.0 / 60.0;

// Waiting moves the manual clock on by the time waited; input comes from a queue, each event
// when the clock reaches its time.
class ScriptedSurface final : public Surface {
  public:
    explicit ScriptedSurface(engine::ManualClock& clock) : clock_(clock) {}

    bool nextEvent(engine::InputEvent& event, double seconds) override {
        if (!queue_.empty() && queue_.front().first <= clock_.now() + seconds) {
            const double at = queue_.front().first;
            if (at > clock_.now()) advanceTo(at);
            event = queue_.front().second;
            queue_.pop_front();
            return true;
        }
        advanceTo(clock_.now() + seconds);
        return false;
    }
    void present() override { presents.push_back(clock_.now()); }
    double presentInterval() const override { return kRefresh; }
    void drawableSize(int& width, int& height) const override {
        width = 640;
        height = 360;
    }
    void send(double at, engine::InputEvent::Type type) {
        engine::InputEvent event;
        event.type = type;
        queue_.emplace_back(at, event);
    }

    std::vector<double> presents;

  private:
    // Whole microseconds, at least one when there is time to wait at all, as a real wait never
    // returns before its time.
    void advanceTo(double t) {
        if (t <= clock_.now()) return;
        const auto us = static_cast<std::int64_t>(std::ceil((t - clock_.now()) * 1e6 - 1e-3));
        clock_.advanceMicroseconds(std::max<std::int64_t>(us, 1));
    }
    engine::ManualClock& clock_;
    std::deque<std::pair<double, engine::InputEvent>> queue_;
};

// Each picture costs `costMs` of the clock, as a slow graphics card would.
class SlowRenderer final : public engine::Renderer {
  public:
    SlowRenderer(engine::ManualClock& clock, int costMs) : clock_(clock), costMs_(costMs) {}
    void beginFrame(const engine::FrameSetup&) override { clock_.advanceMilliseconds(costMs_); }
    void draw(const engine::DrawItem&) override {}
    void endFrame(const engine::DissolveEffect&) override {}

  private:
    engine::ManualClock& clock_;
    int costMs_;
};

// The form shown as the game shows it, with a documents folder of its own and a journal of
// what it tells and sounds, timed by `clock`.
class FormePourLaBoucle {
  public:
    explicit FormePourLaBoucle(const engine::Clock& clock) {
        OptionsFormulaire options = OptionsFormulaire::avecDocuments(documents.chemin());
        journal.ecouter(options, clock);
        form_ = std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                               std::move(options));
        form_->vue.setSize(640, 360);
        form_->FormShow();
    }
    TfPrincipale& operator*() { return *form_; }
    TfPrincipale* operator->() { return form_.get(); }

    const tubrix_test::DossierTemporaire documents;
    Journal journal;

  private:
    std::unique_ptr<TfPrincipale> form_;
};

// The real loop over the form's own view and timer.
void jouer(TfPrincipale& f, Surface& surface, engine::Renderer& renderer,
           const engine::Clock& clock, LoopHooks hooks) {
    runGameLoop({surface, f.vue, nullptr, f.minuterie(), renderer, clock, std::move(hooks)});
}

// The real loop over the form's own view and timer, the bot at the paddle after each timer
// event, until the level is won; `ticks` counts the events, `pace` as the window gives it.
LoopParts partiesDuBot(TfPrincipale& f, Surface& surface, engine::Renderer& renderer,
                       const engine::Clock& clock, PiloteAutomatique& pilote, long& ticks,
                       std::function<int()> pace = {}) {
    return {surface,
            f.vue,
            nullptr,
            f.minuterie(),
            renderer,
            clock,
            {.keepRunning = [&f, &ticks] { return f.jeu != ejGagne && ticks < 100'000; },
             .onTimerEvent =
                 [&f, &ticks, &pilote] {
                     ++ticks;
                     pilote.piloter(f);
                 }},
            std::move(pace)};
}

std::string sansSons(const std::string& etat) {
    return std::regex_replace(etat, std::regex(R"(,"sounds":\[[^\]]*\])"), "");
}

// The time of the n-th timer event, as tubrix-sim's clock shows it.
double tempsDuTick(long n) {
    return static_cast<double>(n * engine::AnimationTimer::kIntervalMs) / 1000.0;
}

// Level 7 played by the bot in tubrix-sim, tick after tick, up to the tick that wins it.
std::pair<long, std::string> partieDuSimulateur(const tubrix_test::DossierTemporaire& documents) {
    Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                   OptionsSimulateur{.documents = documents.chemin()});
    lancerNiveau(sim.formulaire(), 7);
    std::ostringstream ignore;
    sim.executer("autoplay on", 1, ignore);
    long ticks = 0;
    while (sim.formulaire().jeu != ejGagne && ticks < 100'000) {
        sim.executer("tick 1", 2, ignore);
        ++ticks;
    }
    std::ostringstream state;
    sim.executer("state", 3, state);
    return {ticks, state.str()};
}

// Level 7 won by the bot in tubrix-sim, then the form at that level's start, in the same
// documents folder (both stop short of storing a result), with the bot ready to play it again.
class NiveauDuBot : public testing::Test {
  protected:
    void SetUp() override {
        std::tie(simTicks, simState) = partieDuSimulateur(f.documents);
        ASSERT_NE(simState.find("\"jeu\":\"ejGagne\""), std::string::npos) << simState;
        lancerNiveau(*f, 7);
    }
    engine::ManualClock clock;
    FormePourLaBoucle f{clock};
    ScriptedSurface surface{clock};
    PiloteAutomatique pilote;
    long simTicks = 0;
    std::string simState;
    long ticks = 0;
};

TEST_F(NiveauDuBot, PlaysTheSameGameAsTheSimulatorWhenEveryPictureTakesFortyMilliseconds) {
    SlowRenderer slow(clock, 40);
    runGameLoop(partiesDuBot(*f, surface, slow, clock, pilote, ticks));

    EXPECT_EQ(ticks, simTicks);
    // The sounds' times follow each clock (the slow pictures move this one on); which sounds
    // play, tick for tick, is tubrix-sim's own test.
    EXPECT_EQ(sansSons(etatJeu(*f, tempsDuTick(ticks), f.journal) + "\n"), sansSons(simState));
    EXPECT_EQ(f->nbViePerdue, 0) << "the bot never misses with a frame every tick";
    ASSERT_GT(surface.presents.size(), 2u);
    EXPECT_LT(static_cast<double>(surface.presents.size()),
              tempsDuTick(ticks) / 0.040 + 2)  // no more pictures than the card can draw
        << "pictures drawn: " << surface.presents.size();
}

// A browser calls the page back once per display refresh and never lets it wait: one turn of
// the loop each time, taking the timer events due by then. The game is still tubrix-sim's,
// tick for tick, with at most one picture a turn.
TEST_F(NiveauDuBot, TakingOneTurnPerRefreshPlaysTheSameGameAsTheSimulator) {
    SlowRenderer slow(clock, 5);
    long turns = 0;
    GameLoop loop(partiesDuBot(*f, surface, slow, clock, pilote, ticks));
    for (double next = kRefresh; loop.turn(0); next += kRefresh, ++turns)
        if (clock.now() < next) clock.advanceMicroseconds(std::llround((next - clock.now()) * 1e6));

    EXPECT_EQ(ticks, simTicks) << "after " << turns << " turns";
    EXPECT_EQ(sansSons(etatJeu(*f, tempsDuTick(ticks), f.journal) + "\n"), sansSons(simState));
    EXPECT_LE(static_cast<long>(surface.presents.size()), turns);
    EXPECT_GT(surface.presents.size(), static_cast<std::size_t>(turns / 2));
}

// Watching a replay four times faster: four timer events for every interval, each told the
// game's own time, so the game is still tubrix-sim's, in a quarter of the clock's time.
TEST_F(NiveauDuBot, FourEventsAnIntervalPlayTheSameGameFourTimesFaster) {
    SlowRenderer slow(clock, 1);
    runGameLoop(partiesDuBot(*f, surface, slow, clock, pilote, ticks, [] { return 4; }));

    EXPECT_EQ(ticks, simTicks);
    EXPECT_EQ(sansSons(etatJeu(*f, tempsDuTick(ticks), f.journal) + "\n"), sansSons(simState));
    EXPECT_NEAR(clock.now(), tempsDuTick(ticks) / 4, 0.011);
}

// A replay watched in the window plays the game its file holds, however the clock went: begun
// before the loop's first turn (tubrix --replay), through a stall longer than the loop catches
// up (a suspended process, a hidden page), at any speed.
struct VisionnageCase {
    const char* what;  // also the case's name
    int avantMs;       // clock time passed between the replay's start and the loop's
    int arretMs;       // a stall after the 300th timer event; 0: none
    int vitesse;       // timer events for each period
};

class WatchedReplay : public testing::TestWithParam<VisionnageCase> {};

TEST_P(WatchedReplay, EndsAsItsFileSaysWhateverTheClockDid) {
    const VisionnageCase& c = GetParam();
    engine::ManualClock clock;
    FormePourLaBoucle f(clock);
    // The bot's record run of level 1, made in the form's folder by tubrix-sim.
    const auto fichier = f.documents.chemin() / "record.replay";
    {
        Simulateur sim(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                       OptionsSimulateur{.documents = f.documents.chemin()});
        std::istringstream script(
            "wait 0.5\nclick affichage3D\nwait 1\nclick Button1\n"
            "autoplay on\nwait 40\nreplay save " +
            fichier.string() + "\n");
        std::ostringstream out;
        ASSERT_EQ(sim.executerScript(script, out), 0) << out.str();
    }
    const rejeu::Lecture lu = rejeu::lireFichier(fichier);
    ASSERT_EQ(lu.erreur, "");

    ASSERT_TRUE(f->revoirFichier(fichier)) << testing::PrintToString(f.journal.avertissements);
    clock.advanceMilliseconds(c.avantMs);
    ScriptedSurface surface(clock);
    SlowRenderer slow(clock, 1);
    long ticks = 0;
    const std::uint64_t avant = f->niveauxEnregistres();
    GameLoop loop(
        {surface,
         f->vue,
         nullptr,
         f->minuterie(),
         slow,
         clock,
         {.keepRunning = [&] { return f->niveauxEnregistres() == avant && ticks < 20'000; },
          .onTimerEvent =
              [&] {
                  if (++ticks == 300) clock.advanceMilliseconds(c.arretMs);
              }},
         [&] { return c.vitesse; }});
    loop.run();

    ASSERT_NE(f->niveauxEnregistres(), avant) << c.what << ": the replay did not end";
    const rejeu::Fin& fin = f->dernierRejeu()->fin;
    EXPECT_EQ(fin.nbRebond, lu.rejeu.fin.nbRebond) << c.what;
    EXPECT_EQ(fin.evenementsMinuterie, lu.rejeu.fin.evenementsMinuterie) << c.what;
    EXPECT_EQ(fin.trace, lu.rejeu.fin.trace) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(GameLoop, WatchedReplay, testing::Values(
    VisionnageCase{"AtOnce", 0, 0, 1},
    VisionnageCase{"Begun10msBeforeTheLoop", 10, 0, 1},
    VisionnageCase{"Begun400msBeforeTheLoop", 400, 0, 1},
    VisionnageCase{"AStallOf1500ms", 0, 1500, 1},
    VisionnageCase{"Begun400msBeforeFourTimesFaster", 400, 0, 4},
    VisionnageCase{"AStallOf1500msFourTimesFaster", 0, 1500, 4}),
    [](const auto& instance) { return std::string(instance.param.what); });
// clang-format on

struct PacingCase {
    const char* what;
    int pictureMs;       // what one picture costs
    long ticks;          // how many timer events the loop runs for
    long mostPresents;   // pictures shown in that time, at most
    long leastPresents;  // and at least
};

class Pacing : public testing::TestWithParam<PacingCase> {};

// Level 10 in play: the obstacles sweep and the bonuses spin, so every frame changes the picture.
TEST_P(Pacing, KeepsTheTicksPaceWithAFrameEachAndPicturesNoFasterThanTheDisplay) {
    const PacingCase& c = GetParam();
    engine::ManualClock clock;
    FormePourLaBoucle f(clock);
    lancerNiveau(*f, 10);
    f->aniTransition->stop();
    ScriptedSurface surface(clock);
    SlowRenderer slow(clock, c.pictureMs);
    engine::CountingRenderer frames;
    long ticks = 0;
    jouer(*f, surface, slow, clock,
          {.keepRunning = [&] { return ticks < c.ticks; },
           .onTimerEvent = [&] { ++ticks; },
           .frameRenderer = &frames});
    EXPECT_EQ(frames.frames, c.ticks) << c.what;
    // The last event came on time, give or take the picture being drawn when it fell due.
    EXPECT_LE(clock.now(), tempsDuTick(c.ticks) + c.pictureMs / 1000.0 + 1e-6) << c.what;
    const auto presents = static_cast<long>(surface.presents.size());
    EXPECT_LE(presents, c.mostPresents) << c.what;
    EXPECT_GE(presents, c.leastPresents) << c.what;
    for (std::size_t i = 1; i < surface.presents.size(); ++i)
        EXPECT_GE(surface.presents[i] - surface.presents[i - 1], kRefresh - 1e-6)
            << c.what << ": two pictures within one refresh, at " << surface.presents[i];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(GameLoop, Pacing, testing::Values(
    PacingCase{"a cheap picture", 1, 100, 61, 58},
    PacingCase{"a picture of 40 ms", 40, 100, 26, 20},
    PacingCase{"a picture of 150 ms", 150, 150, 11, 9}));
// clang-format on

// A scene where nothing moves, with overlays: one picture, then none until the window is
// exposed again (twice in a row: the second picture waits for the next refresh); closing the
// window ends the loop.
TEST(GameLoop, ShowsAPictureOnlyWhenSomethingChangedAndStopsWhenTheWindowCloses) {
    engine::ManualClock clock;
    engine::Viewport3D viewport;
    viewport.scene().add<engine::Sphere>("ball");
    engine::ui::UiRoot overlays;
    overlays.root().add<engine::ui::Label>("label");
    engine::ui::FixedAdvanceTextMeasurer measurer;
    engine::OverlaidViewport view(viewport, overlays, measurer);
    engine::AnimationTimer timer;
    ScriptedSurface surface(clock);
    engine::NullRenderer renderer;
    engine::CountingRenderer frames;
    surface.send(0.5, engine::InputEvent::Type::Exposed);
    surface.send(0.501, engine::InputEvent::Type::Exposed);
    surface.send(0.8, engine::InputEvent::Type::Quit);
    runGameLoop(
        {.surface = surface,
         .view = view,
         .canvas = nullptr,
         .timer = timer,
         .renderer = renderer,
         .clock = clock,
         .hooks = {.keepRunning = [&] { return clock.now() < 5.0; }, .frameRenderer = &frames}});
    ASSERT_EQ(surface.presents.size(), 3u);
    EXPECT_NEAR(surface.presents[0], 0.0, 1e-9);
    EXPECT_NEAR(surface.presents[1], 0.5, 1e-9);
    EXPECT_NEAR(surface.presents[2], 0.5 + kRefresh, 1e-5);
    EXPECT_NEAR(clock.now(), 0.8, 1e-9) << "the loop ends when the window is closed";
    EXPECT_EQ(frames.frames, 79) << "the frames go on, one per timer event before the close";
}

TEST(GameLoop, CatchesUpAStallEventByEventButStartsAfreshAfterOneLongerThanASecond) {
    for (const auto& [stallMs, ticksAfter] : {std::pair{500, 100}, std::pair{1500, 50}}) {
        engine::ManualClock clock;
        FormePourLaBoucle f(clock);
        ScriptedSurface surface(clock);
        engine::NullRenderer renderer;
        engine::CountingRenderer frames;
        long ticks = 0;
        bool stalled = false;
        jouer(*f, surface, renderer, clock,
              {.keepRunning = [&] { return clock.now() < 1.0 + stallMs / 1000.0; },
               .onTimerEvent =
                   [&] {
                       ++ticks;
                       if (ticks == 50 && !stalled) {  // at 0.5 s the machine stops
                           stalled = true;
                           clock.advanceMilliseconds(stallMs);
                       }
                   },
               .frameRenderer = &frames});
        EXPECT_EQ(frames.frames, ticks) << stallMs;
        // 50 events, the stall, then what is left of the run: caught up event by event when
        // the stall is short, lost when it is long.
        EXPECT_NEAR(ticks, 50 + ticksAfter, 1) << "stall of " << stallMs << " ms";
    }
}

// Timer events that each cost more than their 10 ms: the loop falls behind, yet still reads
// its input between batches, so the window can be closed.
TEST(GameLoop, ReadsItsInputEvenWhenItCannotKeepUp) {
    engine::ManualClock clock;
    FormePourLaBoucle f(clock);
    ScriptedSurface surface(clock);
    engine::NullRenderer renderer;
    surface.send(0.3, engine::InputEvent::Type::Quit);
    jouer(*f, surface, renderer, clock,
          {.keepRunning = [&] { return clock.now() < 5.0; },
           .onTimerEvent = [&] { clock.advanceMilliseconds(15); }});
    EXPECT_LT(clock.now(), 0.5) << "the close waited for the loop to catch up";
}

}  // namespace
