/*
 * Plays one tap-game visit from entry to report and compares the places that hold its result: the
 * PlayerPrefs counters on the client and the level row on the server. SetUp copies the sample
 * account's level and game rows from the server into the client's user data, so both sides start
 * from the same numbers. The test then enters the scene, taps, leaves through the back button and
 * waits for the answer before it reads the server again.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdint>
#include <string>

#include "content/minigames/tap/TapGame.h"
#include "game/data/users/UserGameData.h"
#include "game/data/users/UserLevelData.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/SdActor.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/minigames/tap/TapGameScene.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::MiniGames::Tap {
namespace {

namespace Game = Selvora::Scripts::TapGame;
namespace Users = Selvora::VxModule::Database::Users;

// The sample player plays a visit against the stand-in server: the screen fills from the last
// game's catch-up, every walker is tapped, and the back button's report reaches the server,
// which adds the experience to the player's first level row.
class TapGameStandinTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { RegisterTapGame(engine); }

    void SetUp() override {
        StandinShellFixture::SetUp();
        // The rows leave the callback as JSON text and are parsed after WithWorld has returned, so
        // the client's data holds no reference into the server's world.
        std::string levels, games;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& account = *world.Find(SampleId);
            levels = boost::json::serialize(boost::json::object{{"UserLevels", account.data.at("UserLevels")}});
            games = boost::json::serialize(boost::json::object{{"UserGames", account.data.at("UserGames")}});
        });
        User().SetUserLevelData(std::make_shared<const Users::UserLevelData>(Parse(levels)));
        User().SetUserGameData(std::make_shared<const Users::UserGameData>(Parse(games)));
    }

    // Reads the value inside WithWorld and hands back a plain number. The at() lookups throw on a
    // missing row or field, so an absent WorkExp cannot pass for zero.
    std::int64_t ServerWorkExp() {
        std::int64_t exp = 0;
        Server().WithWorld([&](qx::standin::World& world) {
            exp = world.Find(SampleId)->data.at("UserLevels").as_array().at(0).as_object().at("WorkExp").to_number<std::int64_t>();
        });
        return exp;
    }
};

TEST_F(TapGameStandinTest, AVisitsTapsReachTheServerOnceAndTheNextVisitStartsFromZero) {
    // Taken before the visit, so the final check measures only what this visit adds.
    const std::int64_t before = ServerWorkExp();
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_TapGame));
    auto* factory = engine::FindObjectOfType<Game::ActorFactoryModule>();
    ASSERT_NE(factory, nullptr);
    const auto walkers = factory->SdActors();
    ASSERT_FALSE(walkers.empty()) << "the catch-up fills the screen";
    for (auto* walker : walkers) {
        auto* reporter = walker->gameObject().GetComponent<Game::SelectedReporter>();
        ui::PointerEventData data;
        // The pointer handlers are called directly, so the touch count is set by hand to match
        // them: one finger for the press, none by the release.
        engine::Input::Current().SetTouchCount(1);
        reporter->OnPointerDown(data);
        engine::Input::Current().SetTouchCount(0);
        reporter->OnPointerUp(data);
    }
    // Read before the back button is pressed, because the key is expected to be gone once the
    // report has been answered.
    const std::int32_t exp = engine::PlayerPrefs::GetInt("WorkExp");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TapCount"), static_cast<std::int32_t>(walkers.size()));
    EXPECT_GT(exp, 0);

    const std::string token = StoredToken();
    auto* scene = engine::FindObjectOfType<Game::TapGameScene>();
    for (auto* button : scene->gameObject().GetComponentsInChildren<ui::Button>(true))
        if (button->gameObject().name() == "BackButton") button->onClick().Invoke();
    // Two waits are needed: one for the server's answer, one for the scene change that follows the
    // visit.
    UntilAnswered("api/tap_games/game_end", 1);
    Until([&] { return SceneInfo::IsEqualScene(S::Selvora_Scenes_Akiba, GetEngine().Scenes().GetActiveScene()); });

    // If the row held 100 and the visit earned 12, the server must now hold 112.
    EXPECT_EQ(ServerWorkExp(), before + exp);
    EXPECT_NE(StoredToken(), token) << "the answer's token is kept for the next call";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("WorkExp"));
    ASSERT_EQ(LogAt("api/tap_games/game_end").size(), 1u);
}

}  // namespace
}  // namespace Content::MiniGames::Tap
