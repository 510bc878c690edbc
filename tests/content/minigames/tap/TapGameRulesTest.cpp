/*
 * Checks the tapping game's number rules by worked examples on a clock that the fixture moves. A
 * table row holds a rule's name, a case text and a lambda, and one parameterised test runs the row
 * its index picks, on a fresh fixture. A typical lambda enters the scene with a described World,
 * then taps, switches fever or lets time run, and compares counts, texts or stored values. Cases
 * about the spawn clock attach a log after entering, so their tick numbers count from that point.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <functional>
#include <string>
#include <vector>

#include "game/minigames/tap/TapGameRules.h"
#include "game/minigames/tap/WalkAction.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/operators/Skip.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/ui/graphics/WorldRichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/minigames/tap/TapGameFixture.h"

namespace Content::MiniGames::Tap {
namespace {

using Game::TapGameRules;
using World = TapGameFixture::World;

// What the spawn clock published before each spawn, counted tick by tick.
struct ClockLog {
    // Two subscriptions that capture this fill the vectors, so the log must stay in place while
    // they live. They are declared after the vectors and so are destroyed before them.
    std::vector<float> shown;
    std::vector<std::size_t> spawnsAfter;  // the number of shown values when each walker came
    rx::Disposable a, b;
    void Watch() {
        // The property gives its current value first: only the ticks after it count.
        a = Spawner().SpawnTimer.AsObservable().Skip(1).Subscribe([this](float t) { shown.push_back(t); });
        // SdActorCount also changes when a walker leaves, so the total of spawns tells the two
        // apart: an entry is added only when SpawnCount has moved. The lambda is mutable because
        // it updates its own copy of last.
        std::int32_t last = Factory().SpawnCount();
        b = Factory().SdActorCount.AsObservable().Subscribe([this, last](std::int32_t) mutable {
            if (Factory().SpawnCount() != last) spawnsAfter.push_back(shown.size());
            last = Factory().SpawnCount();
        });
    }
    static Game::SdSpawnerModule& Spawner() { return TapGameFixture::Spawner(); }
    static Game::ActorFactoryModule& Factory() { return TapGameFixture::Factory(); }
};

// The other fields keep World's defaults, with which the cases below find work level 4 and a
// maximum of 10 walkers.
World Empty() {
    World world;
    world.LastGame = "2024-01-01 09:00:00";  // no catch-up
    return world;
}

// The fever countdown's texts, in order, from its start until fever ends.
std::vector<std::string> FeverTexts(TapGameFixture& t) {
    // Fever must be on at the call: otherwise the first check ends the run and the list comes back
    // empty, while the callers read its front.
    std::vector<std::string> texts;
    t.RunUntil([&] {
        if (!TapGameFixture::Spawner().IsFeverTime.Value()) return true;
        const std::string text = TapGameFixture::Text("FeverTimeValue");
        // The same text can be met at several checks between two ticks. Dropping repeats makes the
        // list's size the number of different texts in a row.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        return false;
    });
    return texts;
}

// run returns nothing, as the ASSERT macros need; a failed one leaves the lambda and so ends the
// case.
struct Rule {
    const char* rule;
    const char* kase;
    std::function<void(TapGameFixture&)> run;
};

// Rows are picked by index and the index becomes part of the test's name, so a row put in the
// middle renames those after it.
const std::vector<Rule> Rules = {
    {"spawn clock", "normal: a walker at the 100th counted tick",
     [](TapGameFixture& t) {
         t.Enter(Empty());
         ClockLog log;
         log.Watch();
         ASSERT_TRUE(t.RunUntil([&] { return !log.spawnsAfter.empty(); }));
         // With ticks of 0.1, 99 values are shown; the 100th sum passes 10 and brings the walker
         // instead. Adding 0.1 in float drifts, hence 9.900001 below.
         EXPECT_EQ(log.spawnsAfter.front(), 99u);
         EXPECT_FLOAT_EQ(log.shown.back(), 9.900001f);
         // The 100th sum, 10.000002, is never shown: the cycle starts again from 0.1.
         t.RunUntil([&] { return log.shown.size() > 99; });
         EXPECT_FLOAT_EQ(log.shown[99], 0.1f);
     }},
    {"spawn clock", "fever: a walker at the 3rd counted tick",
     [](TapGameFixture& t) {
         t.Enter(Empty());
         TapGameFixture::Spawner().IsFeverTime.SetValue(true);
         ClockLog log;
         log.Watch();
         ASSERT_TRUE(t.RunUntil([&] { return log.spawnsAfter.size() >= 2; }));
         // A fever cycle shows two values and spawns on the third tick, so the second walker comes
         // after 2 + 2 = 4 values.
         EXPECT_EQ(log.spawnsAfter[0], 2u);
         EXPECT_EQ(log.spawnsAfter[1], 4u);
     }},
    {"full screen", "ticks while CanSpawn is false are not counted",
     [](TapGameFixture& t) {
         World world = Empty();
         // A pair is {level, maximum}: with one place at level 4, the first spawn fills the
         // screen.
         world.Maximums = {{4, 1}};
         t.Enter(world);
         ClockLog log;
         log.Watch();
         ASSERT_TRUE(t.RunUntil([&] { return TapGameFixture::Walkers().size() == 1; }));
         EXPECT_FALSE(TapGameFixture::Spawner().CanSpawn.Value());
         const std::string shown = TapGameFixture::Text("SpawnTimeValue");
         // 20 s is twice the normal cycle, enough for another walker if the ticks still counted.
         t.RunFor(20);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 1u);
         EXPECT_EQ(log.shown.size(), 99u) << "no tick counted while the screen is full";
         EXPECT_EQ(TapGameFixture::Text("SpawnTimeValue"), shown);
         // Scoring the walker is what frees its place; CanSpawn turns true once it has left the
         // count.
         TapGameFixture::Tap(*TapGameFixture::Walkers().front());
         ASSERT_TRUE(t.RunUntil([&] { return TapGameFixture::Spawner().CanSpawn.Value(); }));
         ASSERT_TRUE(t.RunUntil([&] { return log.spawnsAfter.size() == 2; }));
         // 99 values before the first walker and 99 after it: the full screen neither added ticks
         // nor lost any.
         EXPECT_EQ(log.spawnsAfter[1], 198u) << "the clock went on from where it stood";
     }},
    {"fever switch", "fever on, later off: the running clock stops and the other starts from 0",
     [](TapGameFixture& t) {
         t.Enter(Empty());
         ClockLog log;
         log.Watch();
         // Fever comes on halfway through a normal cycle, at about 5 of 10 s.
         t.RunUntil([&] { return log.shown.size() == 50; });
         TapGameFixture::Spawner().IsFeverTime.SetValue(true);
         ASSERT_TRUE(t.RunUntil([&] { return log.spawnsAfter.size() == 1; }));
         EXPECT_EQ(log.spawnsAfter[0], 52u) << "fever's clock from 0: 2 shown ticks, then a walker";
         TapGameFixture::Spawner().IsFeverTime.SetValue(false);
         // Measured from the switch, a whole cycle of 99 shown values must pass. Had the normal
         // clock kept its 50 ticks, 49 would be enough.
         const std::size_t before = log.shown.size();
         ASSERT_TRUE(t.RunUntil([&] { return log.spawnsAfter.size() == 2; }));
         EXPECT_EQ(log.spawnsAfter[1] - before, 99u);
     }},
    {"fever clock", "UpPoint 5 ends at tick 51",
     [](TapGameFixture& t) {
         World world = Empty();
         world.FeverUpPoint = 5;
         t.Enter(world);
         TapGameFixture::Spawner().IsFeverTime.SetValue(true);
         const auto texts = FeverTexts(t);
         // 5.0 down to 0.0 in steps of 0.1 makes 51 texts, and the tick after 0.0 ends fever.
         EXPECT_EQ(texts.front(), "5.0");
         EXPECT_EQ(texts.size(), 51u);  // the start and 50 shown ticks
     }},
    {"fever clock", "UpPoint 30 shows 30.0 and ends at tick 300, not shown",
     [](TapGameFixture& t) {
         t.Enter(Empty());
         TapGameFixture::Spawner().IsFeverTime.SetValue(true);
         const auto texts = FeverTexts(t);
         EXPECT_EQ(texts.front(), "30.0");
         // 30.0 down to 0.1 makes 300 texts. Repeated float steps need not land exactly on 0, so
         // whether 0.0 still appears differs between this length and those of 5 and 60.
         EXPECT_EQ(texts.size(), 300u);
         EXPECT_EQ(texts.back(), "0.1");
     }},
    {"fever clock", "UpPoint 60 ends at tick 601",
     [](TapGameFixture& t) {
         World world = Empty();
         world.FeverUpPoint = 60;
         t.Enter(world);
         TapGameFixture::Spawner().IsFeverTime.SetValue(true);
         const auto texts = FeverTexts(t);
         EXPECT_EQ(texts.front(), "60.0");
         // The start and 600 shown ticks, 0.0 among them, so fever ends one tick later than 60 s
         // would suggest.
         EXPECT_EQ(texts.size(), 601u);
         EXPECT_EQ(texts.back(), "0.0");
     }},
    {"catch-up", "no stored count and no record: 360, the screen fills",
     [](TapGameFixture& t) {
         World world;
         // With no record the count is a fixed 360, far more than the free places, so the maximum
         // of 10 decides.
         world.LastGame.reset();
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 10u);
         EXPECT_FALSE(TapGameFixture::Spawner().CanSpawn.Value());
         EXPECT_EQ(TapGameRules::CatchUpCount(lang::DateTime(2024, 1, 1, 9), std::nullopt), 360);
     }},
    {"catch-up", "stored 3, last game 25 s ago, maximum 10: 3 restored and 2 new",
     [](TapGameFixture& t) {
         World world;
         // The clock stands at 09:00:00. 25 s hold two whole cycles of 10 s and the remaining 5 s
         // bring nobody: 3 + 2 = 5.
         world.LastGame = "2024-01-01 08:59:35";
         world.StoredWalkers = 3;
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 5u);
         EXPECT_EQ(engine::PlayerPrefs::GetInt("KeySdActorCount"), 5);
     }},
    {"catch-up", "stored 12, maximum 10: 10, and 10 stored",
     [](TapGameFixture& t) {
         World world = Empty();
         // Two more than fit: they are left out, and the stored count is brought down with them.
         world.StoredWalkers = 12;
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 10u);
         EXPECT_EQ(engine::PlayerPrefs::GetInt("KeySdActorCount"), 10);
     }},
    {"catch-up", "last game in the future: 0",
     [](TapGameFixture& t) {
         World world;
         // A day ahead of the clock, so the elapsed time is negative; it must give 0, not a
         // negative count.
         world.LastGame = "2024-01-02 09:00:00";
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 0u);
     }},
    {"catch-up", "a record without a time: saturated, spawning stops at the maximum",
     [](TapGameFixture& t) {
         World world;
         world.LastGame = "";
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 10u);
         // The span back to MinValue holds more ten-second cycles than a 32-bit integer can, so
         // the count is held at the type's maximum instead of wrapping.
         EXPECT_EQ(TapGameRules::CatchUpCount(lang::DateTime(2024, 1, 1, 9), lang::DateTime::MinValue()),
                   std::numeric_limits<std::int32_t>::max());
     }},
    {"maximum", "work level 0 uses the row of level 1",
     [](TapGameFixture& t) {
         World world;
         world.LastGame.reset();
         world.WorkLevel = 0;
         // No row has level 0. The two maximums differ, so a 3 can only come from the row of level
         // 1.
         world.Maximums = {{1, 3}, {4, 10}};
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::Walkers().size(), 3u);
         EXPECT_EQ(TapGameFixture::Text("ActorValue"), "3/3");
     }},
    {"maximum", "EnemyNum 0: no spawn, the clock still, 0 against 0",
     [](TapGameFixture& t) {
         World world;
         world.LastGame.reset();
         world.Maximums = {{4, 0}};
         t.Enter(world);
         ClockLog log;
         log.Watch();
         // Longer than a normal cycle, so a running clock would have both ticked and spawned by
         // now.
         t.RunFor(15);
         EXPECT_EQ(TapGameFixture::WalkerObjects(), 0u);
         EXPECT_TRUE(log.shown.empty());
         EXPECT_EQ(TapGameFixture::Text("ActorValue"), "0/0");
     }},
    {"maximum", "no row for the level: as a maximum of 0, logged, the scene goes on",
     [](TapGameFixture& t) {
         World world;
         world.LastGame.reset();
         world.Maximums = {{1, 3}};
         t.Enter(world);
         EXPECT_EQ(TapGameFixture::WalkerObjects(), 0u);
         EXPECT_TRUE(t.LogContains("no tapping-game row for level 4"));
         EXPECT_EQ(TapGameFixture::Text("ActorValue"), "0/0");
     }},
    {"video offer", "no tap counter, nothing stored: shown at the 361st scored tap",
     [](TapGameFixture& t) {
         t.Enter(Empty());
         auto* video = engine::GameObject::Find("VideoButton");
         // Points go straight into the stream, one OnNext for one scored tap, so no walkers are
         // needed.
         for (int i = 0; i < 360; ++i) TapGameFixture::Points().AddCharacterPointEventer().OnNext(1);
         EXPECT_EQ(engine::GameObject::Find("VideoButton"), nullptr) << "hidden until then";
         TapGameFixture::Points().AddCharacterPointEventer().OnNext(1);
         video = engine::GameObject::Find("VideoButton");
         ASSERT_NE(video, nullptr);
         EXPECT_TRUE(video->activeSelf());
     }},
    {"video offer", "base 100, stored 400: shown at the 661st",
     [](TapGameFixture& t) {
         World world = Empty();
         world.TapMission = 100;
         engine::PlayerPrefs::SetInt("PrevShowAdCounter", 400);
         t.Enter(world);
         for (int i = 0; i < 660; ++i) TapGameFixture::Points().AddCharacterPointEventer().OnNext(1);
         // The base counts for the offer and the stored total against it: 100 + 660 - 400 = 360
         // stays hidden, and the 661st tap makes 361, the same limit as with nothing stored.
         EXPECT_EQ(engine::GameObject::Find("VideoButton"), nullptr);
         TapGameFixture::Points().AddCharacterPointEventer().OnNext(1);
         EXPECT_NE(engine::GameObject::Find("VideoButton"), nullptr);
     }},
    {"video offer", "tutorial unfinished: never",
     [](TapGameFixture& t) {
         World world = Empty();
         world.TutorialDone = false;
         t.Enter(world);
         // Far beyond the 361 taps that bring the button once the tutorial is done.
         for (int i = 0; i < 1000; ++i) TapGameFixture::Points().AddCharacterPointEventer().OnNext(1);
         EXPECT_EQ(engine::GameObject::Find("VideoButton"), nullptr);
     }},
    {"walk time", "constant 2000, a route of 1000: 1000 x 999 / 1999 s; a route of 1 or less: at once",
     [](TapGameFixture& t) {
         // The route comes first, the constant second; the result is in seconds, here just under
         // 499.75.
         EXPECT_DOUBLE_EQ(TapGameRules::WalkDuration(1000, 2000), 1000.0 * 999 / 1999);
         EXPECT_EQ(TapGameRules::WalkDuration(1, 2000), 0);
         EXPECT_EQ(TapGameRules::WalkDuration(0.5f, 2000), 0);
         // On the clock: a walker's 2-unit walk takes about a second.
         t.Enter(Empty());
         auto& walker = engine::GameObject::Create("Walker");
         auto* walk = walker.AddComponent<Game::WalkAction>();
         int completed = 0;
         auto watch = walk->CompleteEvent().Subscribe([&](const auto&) { ++completed; });
         walk->Walk(walker, {0, 0, 1}, {2, 0, 1}, 2000, false);
         // Brackets the end of the walk: not complete 0.05 s before the computed time, complete
         // 0.05 s after it, and only once.
         t.RunFor(TapGameRules::WalkDuration(2, 2000) - 0.05);
         EXPECT_EQ(completed, 0);
         t.RunFor(0.1);
         EXPECT_EQ(completed, 1);
     }},
    {"facing", "start x below the destination's x: scale x = -abs(x)",
     [](TapGameFixture& t) {
         World world = Empty();
         world.StoredWalkers = 1;
         t.Enter(world);
         auto* walker = TapGameFixture::Walkers().front();
         auto* walk = walker->gameObject().GetComponent<Game::WalkAction>();
         // x and y differ in size, so a walk that lost the size or touched y would show.
         walker->transform().SetLocalScale({2, 3, 1});
         walk->Walk(walker->gameObject(), {0, 0, 1}, {4, 0, 1}, 2000, false);
         EXPECT_EQ(walker->transform().localScale().x, -2.0f);
         EXPECT_EQ(walker->transform().localScale().y, 3.0f);
         // x is -2 by now; the walk back to a smaller x makes it 2 again, so only the sign carries
         // the direction.
         walk->Walk(walker->gameObject(), {4, 0, 1}, {0, 0, 1}, 2000, false);
         EXPECT_EQ(walker->transform().localScale().x, 2.0f);
     }},
    {"drawing order", "the first walker keeps the template's; the n-th: 3 (n - 1), one more, two more",
     [](TapGameFixture& t) {
         World world = Empty();
         world.StoredWalkers = 3;
         t.Enter(world);
         const auto walkers = TapGameFixture::Walkers();
         ASSERT_EQ(walkers.size(), 3u);
         for (std::size_t n = 0; n < walkers.size(); ++n) {
             auto& object = walkers[n]->gameObject();
             // Three orders for each walker keep its parts together: 0 and 1, then 3 and 4, then 6
             // and 7.
             const int base = static_cast<int>(n) * 3;
             EXPECT_EQ(object.transform().Find("Pin")->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(), base);
             EXPECT_EQ(object.transform().Find("Character")->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(),
                       base + 1);
         }
         auto* text = walkers[2]->gameObject().transform().Find("PointText");
         TapGameFixture::Tap(*walkers[2]);
         // The third walker's text lies above its own pin and character: 2 * 3 + 2 = 8.
         EXPECT_EQ(text->gameObject().GetComponent<ui::WorldRichText>()->sortingOrder(), 8);
         EXPECT_EQ(text->gameObject().GetComponent<ui::WorldRichText>()->text(), "5");
     }},
    {"spawn display", "clock value t: slider t / 10, label (10 - t) as 0.0",
     [](TapGameFixture& t) {
         t.Enter(Empty());
         ClockLog log;
         log.Watch();
         // 25 ticks put the clock at 2.5, so the slider is at 2.5 / 10 = 0.25 and the label at 10
         // - 2.5 = 7.5.
         t.RunUntil([&] { return log.shown.size() == 25; });
         EXPECT_NEAR(TapGameFixture::SliderValue("SpawnTimeSlider"), 0.25f, 1e-5);
         EXPECT_EQ(TapGameFixture::Text("SpawnTimeValue"), "7.5");
     }},
};

class TapGameWorkedRules : public TapGameFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(TapGameWorkedRules, HoldOnTheVirtualClock) {
    const Rule& rule = Rules[GetParam()];
    // Failures then show the case text too; the test's name has only the rule and the index.
    SCOPED_TRACE(std::string(rule.rule) + ": " + rule.kase);
    rule.run(*this);
}

INSTANTIATE_TEST_SUITE_P(Rules, TapGameWorkedRules, ::testing::Range<std::size_t>(0, Rules.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name = Rules[info.param].rule;
                             // gtest takes only letters, digits and underscores here, so "spawn
                             // clock" becomes spawn_clock. The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             // Several rows share a rule, so the index keeps the names unique, as
                             // in spawn_clock_0 and spawn_clock_1.
                             return name + "_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace Content::MiniGames::Tap
