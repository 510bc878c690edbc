// The two battle machines and the rule, driven as the controller drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/minigames/puzzle/actors/ActorList.h"
#include "game/minigames/puzzle/sequence/GameSequence.h"
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "game/minigames/puzzle/sequence/RuleBase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/Rx.h"
#include "tests/support/EngineHarness.h"

namespace Puzzle::Scripts {
namespace {

using GameEnum = GameSequence::GameEnum;
using StepEnum = PuzzleSequence::GameEnum;

// Puts both machines, the event hub and the rule on one object. The machines are not linked by the
// fixture: a test that wants the game's start to move the battle step registers that itself.
class SequencesTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& object = engine::GameObject::Create("Battle");
        game = object.AddComponent<GameSequence>();
        step = object.AddComponent<PuzzleSequence>();
        events = object.AddComponent<PuzzleEvent>();
        rule = object.AddComponent<Rule::TurnRuleBase>();
        // The rule draws its clear and game-over signals from these events, so they must be set
        // before either is asked for.
        rule->_puzzleEvent = events;
    }

    // Gaming waits for the rule's clear, as the controller registers it.
    void GamingWaitsForTheRule() {
        // Registers work that the Gaming state waits on. While the rule has not signalled a clear,
        // the game stays in Gaming; the clear lets it go on to Result.
        game->GamingState()
            .Do()
            .Recieve([this](const lang::Object&) { return rule->GameClearEvent(); })
            .AddTo(subscriptions);
    }

    // The scene flow's initialisation of a scene, as a move runs it.
    void InitialiseScene() {
        using Dravo::Procedure::Scene::SceneFlow;
        using Argument = Dravo::Procedure::Scene::INavigationService::Argument;
        auto& sequence = Dravo::Di::DiExtends::GetManager<SceneFlow>(*game).NavigationService().InitializeSequence();
        // The flow hands out its sequence under a type that is cast here to the runnable one; the
        // assertion stops the run if the cast fails.
        auto* runnable = dynamic_cast<Dravo::Procedure::Sequence<Argument, Argument>*>(&sequence);
        ASSERT_NE(runnable, nullptr);
        runnable->ExecuteAsObservable(nullptr, [](const Argument& a) { return a; }).Subscribe().Detach();
    }

    GameSequence* game = nullptr;
    PuzzleSequence* step = nullptr;
    PuzzleEvent* events = nullptr;
    Rule::TurnRuleBase* rule = nullptr;
    // Keeps the subscriptions of a test together until the fixture goes.
    rx::CompositeDisposable subscriptions;
};

TEST_F(SequencesTest, ATimedBattleWalksFromInitialiseToResultAndThenRefusesChanges) {
    GamingWaitsForTheRule();
    // Filled from the DoBefore hook of each state, so it records the order in which the states are
    // entered.
    std::vector<std::string> steps;
    step->EntryState().DoBefore().AsObservable().Subscribe([&](const auto&) { steps.push_back("Entry"); }).AddTo(subscriptions);
    step->WalkState().DoBefore().AsObservable().Subscribe([&](const auto&) { steps.push_back("Walk"); }).AddTo(subscriptions);
    step->PlayState().DoBefore().AsObservable().Subscribe([&](const auto&) { steps.push_back("Play"); }).AddTo(subscriptions);
    step->NextEnemyState().DoBefore().AsObservable().Subscribe([&](const auto&) { steps.push_back("NextEnemy"); }).AddTo(subscriptions);
    int results = 0;
    game->ResultState().Finaly().AsObservable().Subscribe([&](std::exception_ptr) { ++results; }).AddTo(subscriptions);
    // The only link between the two machines in this test: the game's start sends the step machine
    // to Entry. The returned observable has already finished, so Start does not wait any longer.
    game->StartState().Do().Recieve([this](const lang::Object&) {
        step->Entry();
        return rx::Return(rx::Unit{});
    }).AddTo(subscriptions);

    InitialiseScene();
    EXPECT_TRUE(game->IsCurrentState(GameEnum::Initialize));
    EXPECT_FALSE(game->CanChangeState());

    // No frame is run in between: the one call takes the game through Start to Gaming and the step
    // machine through Entry and Walk to Play.
    game->GameStart();
    EXPECT_TRUE(game->IsGamingState());
    EXPECT_EQ(steps, (std::vector<std::string>{"Entry", "Walk", "Play"}));
    step->NextEnemy();
    EXPECT_TRUE(step->IsCurrentState(StepEnum::Play));
    EXPECT_EQ(steps.back(), "Play");
    // The machine was in Play before and is in Play again, so the current state alone proves
    // nothing. The fourth entry shows that it really passed through NextEnemy.
    EXPECT_EQ(steps[3], "NextEnemy");

    // The time-out reaches the game through the rule: the rule signals a clear, Gaming stops
    // waiting and the game moves on to Result.
    events->TimeOutEvent.Publish(rx::Unit{}, true);
    EXPECT_TRUE(game->IsCurrentState(GameEnum::Result));
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(game->CanChangeState());
    // A second clear finds nothing to end; the machine stays in Result.
    events->TimeOutEvent.Publish(rx::Unit{}, true);
    events->StageWentMaximumEvent.Publish(4, true);
    EXPECT_TRUE(game->IsCurrentState(GameEnum::Result));
    EXPECT_EQ(results, 1);
}

TEST_F(SequencesTest, TheFirstOfTimeOutAndStageWentMaximumClearsOnce) {
    for (const bool timeOutFirst : {true, false}) {
        SCOPED_TRACE(timeOutFirst ? "time-out first" : "stage maximum first");
        int clears = 0;
        bool ended = false;
        // Asked for anew in each pass, because the observable ends with its first clear and the
        // later event must not count.
        rule->GameClearEvent()
            .Subscribe([&](const rx::Unit&) { ++clears; }, [&] { ended = true; })
            .AddTo(subscriptions);
        if (timeOutFirst) {
            events->TimeOutEvent.Publish(rx::Unit{}, true);
            events->StageWentMaximumEvent.Publish(4, true);
        } else {
            events->StageWentMaximumEvent.Publish(4, true);
            events->TimeOutEvent.Publish(rx::Unit{}, true);
        }
        EXPECT_EQ(clears, 1);
        EXPECT_TRUE(ended);
    }
}

TEST_F(SequencesTest, APlayerDieEndsTheGameOnlyWhenNoPlayerIsLeft) {
    int overs = 0;
    rule->GameOverEvent().Subscribe([&](const rx::Unit&) { ++overs; }).AddTo(subscriptions);
    auto players = std::make_shared<ActorList<Player>>(
        std::vector<std::shared_ptr<Player>>{std::make_shared<Player>(), std::make_shared<Player>()});
    // Two players at first. With one removed the die event leaves the game running; with the
    // second removed the same event ends it. The rule goes by the list that the event carries, not
    // by the number of events.
    players->RemoveHead();
    events->PlayerDieEvent.Publish(players, true);
    EXPECT_EQ(overs, 0);
    players->RemoveHead();
    events->PlayerDieEvent.Publish(players, true);
    EXPECT_EQ(overs, 1);
}

TEST_F(SequencesTest, AfterGameOverTheBattleStepIgnoresEntryWalkAndNextEnemyUntilRetry) {
    EXPECT_TRUE(step->IsGamingState());  // before any state
    step->Entry();
    EXPECT_TRUE(step->IsCurrentState(StepEnum::Play));
    // Moves the step machine to Stop, where the three calls that follow have no effect. Only Retry
    // leads out, back to Play, and from then on NextEnemy is obeyed again.
    step->GameOver();
    EXPECT_FALSE(step->IsGamingState());
    step->Entry();
    step->Walk();
    step->NextEnemy();
    EXPECT_TRUE(step->IsCurrentState(StepEnum::Stop));
    step->Retry();
    EXPECT_TRUE(step->IsCurrentState(StepEnum::Play));
    step->NextEnemy();
    EXPECT_TRUE(step->IsCurrentState(StepEnum::Play));
    EXPECT_TRUE(step->IsGamingState());
}

TEST_F(SequencesTest, GameOverThenRetryReturnsToGamingWhichCanStillEndInResult) {
    GamingWaitsForTheRule();
    game->GameStart();
    ASSERT_TRUE(game->IsGamingState());
    game->GameOver();
    EXPECT_TRUE(game->IsCurrentState(GameEnum::GameOver));
    EXPECT_FALSE(game->CanChangeState());
    // A game over blocks ordinary changes of state, as the check above shows, yet Retry still gets
    // through.
    game->Retry();
    EXPECT_TRUE(game->IsGamingState());
    // The retried battle is cleared by the rule's next clear, as a first one would be.
    events->TimeOutEvent.Publish(rx::Unit{}, true);
    EXPECT_TRUE(game->IsCurrentState(GameEnum::Result));
}

TEST_F(SequencesTest, AFailedStartStillLeadsToGamingAndIsLogged) {
    // Gives Gaming something to wait for, so the machine is still there when it is checked after
    // the start.
    GamingWaitsForTheRule();
    game->StartState().Do().Recieve([](const lang::Object&) {
        return rx::Throw<rx::Unit>(std::make_exception_ptr(std::runtime_error("start failed")));
    }).AddTo(subscriptions);
    // Finaly has to run once even though the work of Start failed. The error is logged and does
    // not hold the game back from Gaming.
    int finals = 0;
    game->StartState().Finaly().AsObservable().Subscribe([&](std::exception_ptr) { ++finals; }).AddTo(subscriptions);
    game->GameStart();
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(game->IsGamingState());
    EXPECT_TRUE(LogContains("start failed"));
}

}  // namespace
}  // namespace Puzzle::Scripts
