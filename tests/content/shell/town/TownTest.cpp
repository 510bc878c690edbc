#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <optional>
#include <string>

#include "content/club/Characters.h"
#include "content/club/Club.h"
#include "content/shell/town/Town.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "game/data/users/UserAdData.h"
#include "game/server/ads/Ads.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/shell/town/AkibaScene.h"
#include "platform/ads/Ads.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"
#include "tools/standin/routes/Rules.h"
#include "tools/standin/routes/Ads.h"

namespace Content::Town {
namespace {

using Selvora::Scripts::Scene::AkibaScene;
using Selvora::Scripts::Settings::TextLabelExtends;

// Names below "Menus" that the tutorial flag hides or shows together. The gacha button is left out
// because it is expected on even at flag 0.
const char* const MenuButtons[] = {"FellowButton", "AtelierButton", "PatrolButton",
                                   "WorkButton",   "PuzzleButton",  "CosBaseButton"};

// The town against the stand-in: the town's ad setting is moved in the server's world and handed
// to the client as a login would hand it.
class TownTest : public Content::Shell::StandinShellFixture {
protected:
    // The client's clock a quarter second before a whole second, so that no tick meets a
    // next-play time exactly.
    static constexpr std::int64_t WorldSeconds = 1704070800;  // 2024-01-01 01:00:00 UTC

    void SetUp() override {
        StandinShellFixture::SetUp();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
    void TearDown() override {
        StandinShellFixture::TearDown();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        Content::Club::RegisterCharacters(engine);
        Register(engine);
    }
    // Scripts the next video to end with `result`. Call it before Arrive: the ads manager is
    // resolved here and given two frames, so the town finds the ads ready when it first asks.
    void Video(ads::ShowResult result) {
        ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().ScriptShow(result, 2);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(true);
        Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(*this);
        RunFrames(2);
    }
    // Moves to the town and returns in the frame its controller started, with the clocks set;
    // the town setting's next-play time, when given, lies that many seconds after the world's now.
    AkibaScene& Arrive(std::optional<std::int64_t> nextPlay) {
        Execute(S::Selvora_Scenes_Akiba);
        AkibaScene* scene = nullptr;
        // Stops in the very frame the controller is found, at most 300 frames on, so that the
        // clocks and the ad setting are in place before the town's first poll at frame 30.
        for (int i = 0; i < 300 && scene == nullptr; ++i) {
            RunFrames(1);
            // Only the new town's controller: the one left behind may still be found this frame.
            if (!SceneInfo::IsEqualScene(S::Selvora_Scenes_Akiba, GetEngine().Scenes().GetActiveScene())) continue;
            for (auto* found : engine::FindObjectsOfType<AkibaScene>())
                if (found != previous_ && !found->gameObject().isDestroyPending()) scene = found;
        }
        // Kept as an address to compare with on the next arrival. It is not followed, as that
        // scene is on its way out by then.
        previous_ = scene;
        EXPECT_NE(scene, nullptr);
        // The client now reads 00:59:59.75. A next-play time of 1 lies 1.25 s ahead, after the
        // poll at frame 60 (1.0 s) and before the one at 90 (1.5 s), so a tick's rounding cannot
        // change the answer.
        GetEngine().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(WorldSeconds)) -
                              std::chrono::milliseconds(250));
        std::string ads;
        Server().WithWorld([&](qx::standin::World& world) {
            world.utcNowSeconds = WorldSeconds;
            auto& account = *world.Find(SampleId);
            // Logged in on the world's new day, so that home's day check finds no change.
            account.loginDay = qx::standin::rules::JapanDay(world);
            // Emptied first, so that without `nextPlay` the town has no ad setting at all.
            account.data["UserAds"] = boost::json::array{};
            if (nextPlay) qx::standin::routes::SetNextPlay(world, account, 1, *nextPlay);
            ads = boost::json::serialize(boost::json::object{{"UserAds", account.data.at("UserAds")}});
        });
        User().SetUserAdData(std::make_shared<const Selvora::VxModule::Database::Users::UserAdData>(Parse(ads)));
        return *scene;
    }
    const AkibaScene* previous_ = nullptr;

    static engine::GameObject& Object(const AkibaScene& scene, const std::string& path) {
        return scene.transform().Find(path)->gameObject();
    }
    static ui::Button& VideoButton(const AkibaScene& scene) {
        return *Object(scene, "VideoButton").GetComponent<ui::Button>();
    }
    // IConfirm is not itself a Component type, hence the cross-cast. A screen being closed can
    // still be found until its destruction is carried out, so it is filtered out here.
    static bool Live(const Dravo::URP::DIalog::IConfirm& screen) {
        const auto* component = dynamic_cast<const engine::Component*>(&screen);
        return component != nullptr && !component->gameObject().isDestroyPending();
    }
    static std::string Notice() {
        for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
            if (Live(*screen) && screen->Body() != nullptr) return screen->Body()->text();
        return "";
    }
};

// Reloads the town for each case and notes the first frame on which the button takes clicks. Polls
// fall on frames 30, 60, 90 and so on at 60 frames a second. A next-play time of 2 is 2.25 s away,
// so 120 (2.0 s) is too early and 150 (2.5 s) is the first to pass.
TEST_F(TownTest, TheVideoButtonFollowsTheTutorialAndTheTownAdSetting) {
    struct Case {
        const char* name;
        std::int32_t flag;
        std::optional<std::int64_t> nextPlay;
        bool finishAt45;  // the tutorial is finished 0.75 s after arrival
        bool menusShown;
        int firstOnFrame;  // after the start; -1 never within 4 s
    };
    const Case cases[] = {
        {"before the tutorial, no poll", 0, 1, true, false, -1},
        {"during the tutorial", 5, 1, false, true, -1},
        {"during the tutorial the poll runs", 5, 1, true, true, 90},
        {"no town setting", 99, std::nullopt, false, true, 30},
        {"a next-play time that passes", 99, 2, false, true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTutorialFlag(c.flag);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        auto& scene = Arrive(c.nextPlay);
        for (const char* name : MenuButtons) EXPECT_EQ(Object(scene, std::string("Menus/") + name).activeSelf(), c.menusShown) << name;
        EXPECT_TRUE(Object(scene, "Menus/GachaButton").activeSelf());
        int firstOn = -1;
        for (int frame = 1; frame <= 240 && firstOn < 0; ++frame) {
            // Set between the polls at 30 and 60. With flag 5 the poll at 60 sees a finished
            // tutorial but a time still 0.25 s off, hence 90. With flag 0 at arrival no poll was
            // started, hence -1.
            if (frame == 45 && c.finishAt45) SetTutorialFlag(99);
            RunFrames(1);
            if (VideoButton(scene).interactable()) firstOn = frame;
        }
        EXPECT_EQ(firstOn, c.firstOnFrame);
    }
}

TEST_F(TownTest, ShowMenusShowsTheHiddenMenusAndSkipsEmptyEntries) {
    SetTutorialFlag(0);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    auto& scene = Arrive(std::nullopt);
    RunFrames(1);
    // Destroyed at once rather than at the frame's end, so the scene's list of menus holds an
    // empty entry when ShowMenus walks it.
    engine::DestroyImmediate(&Object(scene, "Menus/WorkButton"));
    scene.ShowMenus();
    for (const char* name : MenuButtons) {
        if (std::string(name) == "WorkButton") continue;
        EXPECT_TRUE(Object(scene, std::string("Menus/") + name).activeSelf()) << name;
    }
}

// No screen moves to the roster; the town's door is the way into the character pages.
TEST_F(TownTest, TheCharactersDoorLeadsToTheRoster) {
    SetTutorialFlag(99);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    auto& scene = Arrive(std::nullopt);
    RunFrames(60);
    auto* door = scene.transform().Find("Menus/CharactersButton");
    ASSERT_NE(door, nullptr);
    door->GetComponent<ui::Button>()->onClick().Invoke();
    const auto roster = [this] {
        return SceneInfo::IsEqualScene(S::Selvora_Scenes_CosPlayerList, GetEngine().Scenes().GetActiveScene());
    };
    for (int i = 0; i < 300 && !roster(); ++i) RunFrames(1);
    EXPECT_TRUE(roster());
}

TEST_F(TownTest, AWatchedVideoReportsTheTownAndASkippedOneTellsOfTheCancel) {
    struct Case {
        const char* name;
        ads::ShowResult result;
        const char* notice;
        std::size_t plays;
    };
    const Case cases[] = {
        {"watched", ads::ShowResult::Finished, "Message_AdWatch_Success", 1},
        {"skipped", ads::ShowResult::Skipped, "Message_AdWatch_Cancel", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        // SetUp ran once for both cases, so the first case's script is cleared by hand.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        Video(c.result);
        // The request log runs on through both cases, so the count before the click is taken off
        // below.
        const std::size_t before = LogAt("api/ads/play").size();
        auto& scene = Arrive(std::nullopt);
        // One frame past the poll at 30, which turns the button on when there is no setting.
        RunFrames(31);
        ASSERT_TRUE(VideoButton(scene).interactable());
        VideoButton(scene).onClick().Invoke();
        RunFrames(2);
        auto* offer = engine::FindObjectOfType<Selvora::Scripts::Ui::ItemRewardVideoPanel>();
        ASSERT_NE(offer, nullptr);
        auto* panel = &offer->transform();
        EXPECT_EQ(panel->Find("Message")->GetComponent<ui::RichText>()->text(),
                  TextLabelExtends::ReturnTextKey("Message_AdWatch_GetDia"));
        panel->Find("WatchButton")->GetComponent<ui::Button>()->onClick().Invoke();
        Until([] { return !Notice().empty(); });
        EXPECT_EQ(Notice(), TextLabelExtends::ReturnTextKey(c.notice));
        const auto posts = LogAt("api/ads/play");
        ASSERT_EQ(posts.size() - before, c.plays);
        if (c.plays > 0) {
            EXPECT_EQ(posts.back().form.back(), (std::pair<std::string, std::string>{"ad_category_id", "1"}));
            // The answer's ad setting now waits an hour.
            const auto setting = Selvora::Scripts::Utility::NuvelaData::UserAdSetting(
                Selvora::Scripts::Settings::AdCategory::Akiba);
            ASSERT_TRUE(setting);
            EXPECT_FALSE(setting->DoPlayAd());
        }
        RunFor(0.1);
    }
}

}  // namespace
}  // namespace Content::Town
