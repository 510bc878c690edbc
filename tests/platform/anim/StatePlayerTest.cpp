/*
 * Checks that a state player reports the end of a clip once, and only if the same play is still
 * running when the clip's length has passed. The fixture's player writes ended clips into a list;
 * each case plays states one frame apart, runs out its frames and compares the list.
 */
#include "platform/anim/StatePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "tests/support/EngineHarness.h"

namespace {

class StatePlayerTest : public qx::testing::EngineTest {
protected:
    anim::StatePlayer& Player() {
        auto* player = engine::GameObject::Create("Animated").AddComponent<anim::StatePlayer>();
        player->SetClipLength("Walk", 0.5f);
        // The callbacks write to the fixture, so they must not run after it is gone.
        player->SetClipEndEvent("Walk", [this] { ends.push_back("Walk"); });
        // "Still" gets an end event but no length, so nothing can set the event off.
        player->SetClipEndEvent("Still", [this] { ends.push_back("Still"); });
        return *player;
    }
    std::vector<std::string> ends;
};

TEST_F(StatePlayerTest, AClipEndsOnceAfterItsLengthAndOnlyForTheStateStillPlaying) {
    struct Case {
        const char* Name;
        std::vector<const char*> Plays;  // one per frame, the first before any frame
        int Frames;
        std::vector<std::string> Ends;
    };
    // In the last case the second play starts the clip over at frame 1, leaving 29 of the 30
    // frames it needs.
    const Case cases[] = {
        {"played through: 30 frames make 0.5 s", {"Walk"}, 30, {"Walk"}},
        {"one frame short", {"Walk"}, 29, {}},
        {"long after: still once", {"Walk"}, 120, {"Walk"}},
        {"another state before the end", {"Walk", "Run"}, 60, {}},
        {"a state without a length never ends", {"Still"}, 600, {}},
        {"played again restarts the clip", {"Walk", "Walk"}, 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ends.clear();
        auto& player = Player();
        for (const char* state : c.Plays) {
            player.Play(state);
            RunFrames(1);
        }
        // The plays have used up one frame each, so a case's frame count must not be smaller than
        // its number of plays.
        RunFrames(c.Frames - static_cast<int>(c.Plays.size()));
        EXPECT_EQ(ends, c.Ends);
        // A repeated play of the same state counts again.
        EXPECT_EQ(player.Played().size(), c.Plays.size());
        EXPECT_EQ(player.CurrentState(), c.Plays.back());
        engine::DestroyImmediate(&player.gameObject());
    }
}

}  // namespace
