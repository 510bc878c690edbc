/*
 * Sets up the tapping game for a described player and gives tests the means to play it. A test
 * fills in a World, and Enter turns it into master tables, user data and preferences before moving
 * to the scene, which then starts from them. After that, the scene's parts are looked up by type,
 * walkers are tapped through their own reporter, and time passes as frames are run. SetUp has
 * already fixed the user, the texts and the Japan time, so times can be reckoned from a known
 * start.
 */
#pragma once

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/minigames/tap/TapGame.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserGameData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/FeverTimeUi.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/SdActor.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/minigames/tap/TapGameScene.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace Content::MiniGames::Tap {

namespace Game = Selvora::Scripts::TapGame;

// The tapping-game scene on the shell's content with a scripted server. Each test describes the
// player's world (the level's maximum, the last game, the stored walkers), enters the scene and
// plays it on the virtual clock. Helpers are public: the table cases are free functions.
class TapGameFixture : public Shell::ChromeFixture {
public:
    // The defaults suit a test that changes one thing. The last game is at the very time the clock
    // starts, so no time has passed since, and work level 4 has a row among the maximums.
    struct World {
        std::int32_t WorkLevel = 4;
        std::int32_t CharmLevel = 1;
        // TapGames rows: level, maximum.
        std::vector<std::pair<std::int32_t, std::int32_t>> Maximums{{1, 10}, {4, 10}, {5, 10}, {6, 10}};
        // One TapPoints row for each entry, all at the player's CharmLevel. {5, 7} at level 1
        // gives ID 1 with 5 points and ID 2 with 7.
        std::vector<std::int32_t> Points{5};
        // The last game as the server writes it; none: no record; "": a record without a time.
        std::optional<std::string> LastGame = "2024-01-01 09:00:00";
        // Without a value the preference is not written, which differs from a stored count of 0.
        std::optional<std::int32_t> StoredWalkers;
        std::int32_t FeverUpPoint = 30;
        std::int32_t FeverValue = 1;
        // At 0 the player gets no item row at all, not a row with the value 0.
        std::int32_t FeverHeld = 2;
        // Without a value the mission counter data is not set.
        std::optional<std::int32_t> TapMission;
        bool TutorialDone = true;
    };

    // Must stay equal to the 20 written out in the item master and the user's item row in
    // Describe.
    static constexpr std::int32_t FeverItemId = 20;

    void RegisterScreens(engine::Engine& engine) override { RegisterTapGame(engine); }

    void SetUp() override {
        ChromeFixture::SetUp();
        engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::UserId, 1);
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserUid, "uid");
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserToken, "token");
        AddTapTexts();
        // Japan time 2024-01-01 09:00:00 at the start of each test.
        SetJapanNowOn(GetEngine(), lang::DateTime(2024, 1, 1, 9, 0, 0));
    }

    // The clocks and counts shown bare, so tests read the values.
    static void AddTapTexts() {
        // Works on a copy of the fixture's whole language table and replaces three entries, so the
        // other texts stay. With "{0}/{1}", the values 3 and 10 read as 3/10.
        auto table = boost::json::parse(Language()).as_object();
        for (const auto& [key, text] : {std::pair<const char*, const char*>{"SpawneTimeLimit", "{0}"},
                                        {"FeverTimeLimit", "{0}"},
                                        {"TwoValuePer", "{0}/{1}"}})
            table["Texts"].as_object()[key] = {{"Japanese", text}};
        scenario::LanguageManager::Current().LoadTable(boost::json::serialize(table));
    }

    // Writes the data the scene starts from, so it has to run before the move. Maximums {4, 10}
    // becomes {"Level":4,"EnemyNum":10}, and the item's type ID 7 must match the ItemTypes row
    // beside it.
    void Describe(const World& world) {
        std::vector<std::string> maximums;
        for (const auto& [level, max] : world.Maximums)
            maximums.push_back(R"({"Level":)" + std::to_string(level) + R"(,"EnemyNum":)" + std::to_string(max) + "}");
        std::vector<std::string> points;
        for (std::size_t i = 0; i < world.Points.size(); ++i)
            points.push_back(R"({"ID":)" + std::to_string(i + 1) + R"(,"CharmLevel":)" +
                             std::to_string(world.CharmLevel) + R"(,"Point":)" + std::to_string(world.Points[i]) + "}");
        SetMaster({{"TapGames", maximums},
                   {"TapPoints", points},
                   {"ItemTypes", {R"({"ID":7,"Name":"TapTimeSaving"})"}},
                   {"Items", {R"({"ID":20,"ItemTypeID":7,"Name":"Fever","ImageID":"item_020","UpPoint":)" +
                              std::to_string(world.FeverUpPoint) + R"(,"Value":)" + std::to_string(world.FeverValue) +
                              "}"}},
                   {"Characters",
                    {R"({"ID":1,"Name":"A","Nickname":"a","Spell":"Aoi","PrefabName":"Chara_Aoi","HtmlColor":"fff"})"}}});
        Profile profile;
        profile.TutorialFlg = world.TutorialDone ? 99 : 1;
        SetProfile(profile);
        namespace Users = Selvora::VxModule::Database::Users;
        User().SetUserLevelData(Collection<Users::UserLevelData>(
            {R"({"CharmLevel":)" + std::to_string(world.CharmLevel) + R"(,"WorkLevel":)" +
             std::to_string(world.WorkLevel) + "}"}));
        if (world.LastGame)
            User().SetUserGameData(Collection<Users::UserGameData>(
                {world.LastGame->empty() ? std::string("{}") : R"({"TapGameDays":")" + *world.LastGame + R"("})"}));
        else
            User().SetUserGameData(Collection<Users::UserGameData>({}));
        User().SetUserItemData(Collection<Users::UserItemData>(
            world.FeverHeld > 0 ? std::vector<std::string>{R"({"ItemID":20,"Value":)" + std::to_string(world.FeverHeld) + "}"}
                                : std::vector<std::string>{}));
        if (world.TapMission)
            User().SetUserMissionCounterData(Collection<Users::UserMissionCounterData>(
                {R"({"ID":1,"MissionTypeID":4,"Value":)" + std::to_string(*world.TapMission) + "}"}));
        if (world.StoredWalkers) engine::PlayerPrefs::SetInt("KeySdActorCount", *world.StoredWalkers);
    }

    // A failed move is recorded as a fatal failure but returns from this helper alone, so the
    // calling test goes on.
    void Enter(const World& world) {
        Describe(world);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_TapGame));
    }

    // Returns the first component found and does not check for a second. If there is none it
    // throws, which ends the test before a null can be used.
    template <class T>
    static T& Only() {
        T* found = engine::FindObjectOfType<T>();
        if (found == nullptr) throw std::runtime_error("missing component");
        return *found;
    }
    static Game::SdSpawnerModule& Spawner() { return Only<Game::SdSpawnerModule>(); }
    static Game::ActorFactoryModule& Factory() { return Only<Game::ActorFactoryModule>(); }
    static Game::PointModule& Points() { return Only<Game::PointModule>(); }
    // The factory's own list of walkers. WalkerObjects counts what is in the scene instead, so the
    // two can differ while a walker is leaving.
    static std::vector<Game::SdActor*> Walkers() { return Factory().SdActors(); }
    // Walker objects in the scene, leaving or not.
    static std::size_t WalkerObjects() {
        // Searches by collider and then by the name given to copies of the walker prefab. Objects
        // already marked for destruction are left out.
        std::size_t count = 0;
        for (auto* object : engine::FindObjectsOfType<engine::BoxCollider2D>())
            if (object->gameObject().name() == "SdActor(Clone)" && !object->gameObject().isDestroyPending()) ++count;
        return count;
    }
    static std::string Text(const char* name) {
        auto* object = engine::GameObject::Find(name);
        auto* label = object ? object->GetComponent<ui::RichText>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Returns -1 when the object or its slider is missing, so a missing slider is not taken for
    // one at 0.
    static float SliderValue(const char* name) {
        auto* object = engine::GameObject::Find(name);
        auto* slider = object ? object->GetComponent<ui::Slider>() : nullptr;
        return slider ? slider->value() : -1.0f;
    }

    // One finger down and up on the walker, as the event system hands them to its reporter.
    static void Tap(Game::SdActor& walker) {
        // The touch count is set before each call, so a handler that reads it sees one finger at
        // the press and none at the release. The walker must carry a reporter, as the result is
        // not checked.
        auto* reporter = walker.gameObject().GetComponent<Game::SelectedReporter>();
        ui::PointerEventData data;
        engine::Input::Current().SetTouchCount(1);
        reporter->OnPointerDown(data);
        engine::Input::Current().SetTouchCount(0);
        reporter->OnPointerUp(data);
    }

    // Runs frames until `done` holds; false after `frames` frames.
    template <class Done>
    bool RunUntil(Done done, int frames = 12000) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. The default limit is 200 seconds at sixty frames a second.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }

    using EngineTest::LogContains;
    using EngineTest::RunFor;
    using EngineTest::RunFrames;

    // gtest builds a new fixture object for each test, so what one test scripts here does not
    // reach the next.
    qx::testing::ScriptedServer server_;
};

}  // namespace Content::MiniGames::Tap
