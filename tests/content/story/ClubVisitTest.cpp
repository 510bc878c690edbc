#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/story/Scenario.h"
#include "content/story/ScenarioTrace.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/story/gauge/SelvoraActiveCounter.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/ads/Ads.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/content/story/ClubFixture.h"
#include "tools/standin/Options.h"

namespace Content::Scenario::ClubVisit {
namespace {

using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Settings::TextLabelExtends;
namespace Ui = Selvora::Scripts::Ui;

// How the player taps: paced waits until no call is in flight and the screen has settled, as a
// player who reads what is shown; fast taps whatever waits for a tap in every frame.
struct Pace {
    const char* name;
    qx::standin::TokenMode tokens;
    bool paced;
};

// The frames a paced player looks at a settled screen before tapping.
constexpr int ReadingFrames = 10;

// The club base and the scenario scene with the client's own scenario host: the real chapters
// from the repo's catalogue, booted by the content check as the game boots them.
class ClubVisitTest : public Testing::ClubFixture, public ::testing::WithParamInterface<Pace> {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        HoldCharactersAndCostumes();
        // The content check asks before it downloads the scenario's parts.
        Until([] { return Screen("YesNoScreen") != nullptr; });
        CloseConfirm("YesNoScreen");
        Until([this] {
            play = Selvora::Scripts::Scenario::FindScenarioEngine();
            return play != nullptr && play->HasLabel("Game") && Screen("ProgressScreen") == nullptr;
        });
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(play->HasLabel("Game"));
        AddTexts({{"Message_AdWatch_Cosbase", "動画を見てチケットをもらおう！"},
                  {"Message_AdWatch_Success", "報酬を受け取りました。"}});
        ads::VideoAds::Instance().SetReady(true);
        auto& system = engine::GameObject::Create("EventSystem");
        system.DontDestroyOnLoad();
        events = system.AddComponent<ui::EventSystem>();
    }
    void RegisterScreens(engine::Engine& engine) override {
        // The catalogue goes with the engine, before its boot runs the content check.
        catalog_.emplace();
        Content::Club::Register(engine);
        Content::Scenario::Register(engine);
    }
    void TearDown() override {
        ClubFixture::TearDown();
        catalog_.reset();
    }

    // What one scenario visit showed, sampled every frame.
    struct Seen {
        std::int32_t love = 0, point = 0;  // the gauge's totals at the visit's end
        std::int32_t counted = -1;         // the action counter's count
        std::vector<std::string> labels;   // the labels jumped to
    };

    // Plays the scenario scene until the player is back at the club base, choosing `action` in the
    // menu and the first entry of every other choice.
    Seen Visit(const std::string& action, bool paced) {
        Seen seen;
        auto jumps = play->OnRecord().Connect([&seen](const scenario::PlayEvent& e) {
            if (e.What == scenario::PlayEvent::Kind::Jump) seen.labels.push_back(e.Text);
        });
        int settled = 0;
        Until([&] {
            if (auto* gauge = engine::FindObjectOfType<Ui::SelvoraHeartGauge>();
                gauge != nullptr && gauge->gameObject().activeInHierarchy()) {
                seen.love = gauge->_baseFavorabilityRating;
                seen.point = gauge->_baseDegreeOfContribution;
                if (auto* counter = gauge->_activeCounter.Get()) seen.counted = counter->ActionCountProperty.Value();
            }
            if (!arrived.empty() && arrived.back() != "Scenario") return true;
            if (paced) {
                settled = CallsInFlight() == 0 ? settled + 1 : 0;
                if (settled < ReadingFrames) return false;
            }
            if (TapScenario(action)) settled = 0;
            return false;
        }, std::chrono::seconds(20));
        RunFrames(3);
        if (arrived.empty() || arrived.back() == "Scenario") {
            std::string what;
            for (const auto& e : play->Record()) what += Content::Scenario::DescribePlayEvent(e) + "\n";
            for (const auto& entry : LogLines())
                if (entry.Type != engine::LogType::Info) what += entry.Text + "\n";
            ADD_FAILURE() << "stuck in the scenario:\n" << what;
        }
        return seen;
    }

    // One tap, through the UI layer, on what waits for the player; false when nothing does.
    bool TapScenario(const std::string& action) {
        engine::GameObject* target = Content::Scenario::WaitingForTap(*play, action);
        if (target == nullptr || !events->Probe(*target).reached()) return false;
        events->Tap(*target);
        return true;
    }

    // The selected character's record on the server.
    std::pair<std::int64_t, std::int64_t> WorldPoints() {
        std::pair<std::int64_t, std::int64_t> points;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& account = *world.Find(SampleId);
            const auto selected = account.Profile().at("CharacterID").to_number<std::int64_t>();
            for (const auto& row : account.data.at("UserCharacters").as_array())
                if (row.at("CharacterID").to_number<std::int64_t>() == selected)
                    points = {row.at("FavorabilityRating").to_number<std::int64_t>(),
                              row.at("DegreeOfContribution").to_number<std::int64_t>()};
        });
        return points;
    }
    // The screens of the open dialogs whose body reads `text`.
    static std::vector<std::string> Notices(const std::string& text) {
        std::vector<std::string> screens;
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>()) {
            const auto* body = object->gameObject().isDestroyPending() ? nullptr : object->transform().Find("Body");
            const auto* label = body ? body->GetComponent<ui::RichText>() : nullptr;
            if (label != nullptr && label->text() == text) screens.push_back(object->gameObject().name());
        }
        return screens;
    }
    std::vector<std::string> TokensRefused() {
        std::vector<std::string> refused;
        for (const auto& entry : Server().RequestLog())
            if (entry.outcome.find("token") != std::string::npos) refused.push_back(entry.path + ": " + entry.outcome);
        return refused;
    }

    scenario::PlayEngine* play = nullptr;
    ui::EventSystem* events = nullptr;
    std::optional<assets::Catalog> catalog_;  // the repo's content
};

// The sample player's character starts on a story step with 605 affection and, set here, the
// step's 300 contribution; the next step asks for 610 and 305, the one after it for 620 and 310.
// The order (any of the chapter's, 5 to 9) reaches only the contribution; the talk (5 or more)
// then reaches the next step, whose episode its scenario check plays; the question and the present
// reach nothing more, so the visit's last pass leaves "ScenarioStart" false.
TEST_P(ClubVisitTest, AClubVisitPlaysEveryActionAndEndsWithTheThanksAndTheWatchedAd) {
    const Pace pace = GetParam();
    Server().SetTokenMode(pace.tokens);
    const int max = play->GetParam().GetParameterInt("MaxActionCount");
    ASSERT_EQ(max, 3) << "the sheet's visit";
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
    Server().WithWorld([](qx::standin::World& world) {
        for (auto& row : world.Find(SampleId)->data.at("UserCharacters").as_array())
            if (row.at("CharacterID").to_number<std::int64_t>() == 1) row.as_object()["DegreeOfContribution"] = 300;
    });
    HoldCharactersAndCostumes();
    World(99, 1);
    Client(99, 1);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosBase));
    EXPECT_EQ(Greeting(), TextLabelExtends::ReturnTextKey("Message_CosBase_Welcome"));

    struct Action {
        const char* label;
        const char* report;
        const char* episode;  // the due episode the pass plays, if any
    };
    // Each end of the scenario leaves through the exit call; the club base sends the player
    // straight back into the scenario while actions are left, with no enter call.
    const auto pass = [&](const Action& action, int count) {
        SCOPED_TRACE(action.label);
        ASSERT_TRUE(ArriveAt("Scenario"));
        const auto [loveBefore, pointBefore] = WorldPoints();
        const std::size_t exits = LogAt(ExitPath).size();
        const Seen seen = Visit(action.label, pace.paced);
        ASSERT_TRUE(ArriveAt("CosBase")) << "the scenario did not end";
        EXPECT_EQ(LogAt(ExitPath).size(), exits + 1);
        EXPECT_EQ(LogAt(action.report).size(), 1u);
        EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), action.label), seen.labels.end());
        const bool episode = std::find(seen.labels.begin(), seen.labels.end(), action.episode ? action.episode : "") !=
                             seen.labels.end();
        EXPECT_EQ(episode, action.episode != nullptr) << "the scenario check";
        // The gauge showed what the server counted, and the counter the action used.
        const auto [love, point] = WorldPoints();
        EXPECT_TRUE(love > loveBefore || point > pointBefore) << "no points for the action";
        EXPECT_EQ(seen.love, love);
        EXPECT_EQ(seen.point, point);
        EXPECT_EQ(seen.counted, count);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::ActionCount), count);
    };

    arrived.clear();
    EnterButton().onClick().Invoke();
    pass({"Game_Order", "api/clubs/order", nullptr}, 1);
    pass({"Game_Talk", "api/clubs/talk", "Aoi_Ep7-1"}, 2);
    pass({"Game_Question", "api/clubs/question", nullptr}, 3);
    EXPECT_EQ(LogAt(EnterPath).size(), 1u) << "one enter call for the visit";

    // After the last action: the thanks and the offer, watched and rewarded.
    RunFrames(10);
    EXPECT_EQ(arrived.back(), "CosBase") << "no further pass";
    EXPECT_EQ(Greeting(), TextLabelExtends::ReturnTextKey("Message_CosBase_Thanks"));
    Until([] { return Offered(); });
    ASSERT_TRUE(Offered());
    auto* watch = Offer()->transform().Find("WatchButton");
    ASSERT_NE(watch, nullptr);
    RunFor(0.5);
    watch->GetComponent<ui::Button>()->onClick().Invoke();
    UntilAnswered("api/ads/play", 1);
    ASSERT_EQ(LogAt("api/ads/play").size(), 1u);
    EXPECT_EQ(LogAt("api/ads/play").front().outcome, "success");
    // The success notice, closed with its OK.
    const std::string notice = "報酬を受け取りました。";
    Until([&] { return !Notices(notice).empty(); });
    ASSERT_EQ(Notices(notice).size(), 1u) << "the success notice";
    CloseConfirm(Notices(notice).front());

    // The next Enter starts a new visit at 0: the present of the costume of the character's
    // chapter now, held from here on, then straight back in.
    const auto costume = Selvora::Scripts::Utility::NuvelaExtensions::CurrentEpisodeAvatar(
        *Selvora::Scripts::Utility::NuvelaData::SelectedUserCharacterData());
    ASSERT_NE(costume, nullptr);
    Server().WithWorld([&](qx::standin::World& world) {
        world.Find(SampleId)->data.at("UserProssessionAvatars").as_array().push_back(
            boost::json::object{{"UserID", SampleId}, {"AvatarID", costume->AvatarID()}, {"Value", 1}});
    });
    HoldCharactersAndCostumes();
    World(99, 1);
    Until([] { return EnterButton().interactable() && Screen("ConfirmScreen") == nullptr; });
    arrived.clear();
    EnterButton().onClick().Invoke();
    pass({"Game_Present", "api/clubs/present", nullptr}, 1);
    EXPECT_TRUE(ArriveAt("Scenario"));
    EXPECT_EQ(LogAt(EnterPath).size(), 2u);

    EXPECT_EQ(TokensRefused(), std::vector<std::string>{});
    Until([this] { return CallsInFlight() == 0; });
    std::string latest;
    Server().WithWorld([&](qx::standin::World& world) { latest = world.Find(SampleId)->Token(); });
    EXPECT_EQ(StoredToken(), latest) << "the client holds the latest token";
}

INSTANTIATE_TEST_SUITE_P(Paces, ClubVisitTest,
                         ::testing::Values(Pace{"StrictPaced", qx::standin::TokenMode::Strict, true},
                                           Pace{"LenientFast", qx::standin::TokenMode::Lenient, false}),
                         [](const ::testing::TestParamInfo<Pace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Content::Scenario::ClubVisit
