/*
 * Drives the home scene from entry to popups, banners, outfit and onward moves, with server
 * replies and video ads scripted in advance. A test queues its replies first, because home posts
 * its day check as it comes up, then enters home with either a login response or an empty string
 * as the scene argument. The fixture then runs frames as a player would: it finds popups, answers
 * them later and writes what it saw to a journal. Tests compare that journal, the order of the
 * posted API paths and the resulting scene or model with what they expect. The server, the journal
 * and the list of objects already seen last for a whole test, so counts add up over several
 * entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/kit/dressup/Dressup.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/AppData.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/ads/Ads.h"
#include "game/server/response/LoginResponse.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/login/DistributionPanel.h"
#include "game/shell/login/LoginBonusPanel.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/shop/banner/BannerList.h"
#include "game/kit/scenario/ScenarioComponent.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/ads/Ads.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Settings::PrefKey;
using Selvora::VxModule::Network::LoginResponse;

// Wraps a reply in the server's result block. `extra` is spliced in before the closing brace, so
// when it is not empty it must begin with a comma; the JSON is invalid otherwise.
std::string Envelope(const std::string& status, const std::string& extra = "") {
    return R"({"Result":{"Status":")" + status + R"(","Message":"m","Code":""})" + extra + "}";
}
// Starts with a comma so that it can follow the result block in Envelope, alone or with more
// fields after it.
const std::string UserJson =
    R"(,"User":{"ID":1,"Uid":"uid","Name":"P","CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"TicketConsumptionTime":"","PuzzleNum":0,"PuzzleConsumptionTime":"","OnetimeToken":"next","TutorialFlg":99})";
// Builds the day check's reply. Banner IDs count from 1 and the comma goes in front of every row
// but the first, so 0 banners gives a valid empty array.
std::string DayCheck(bool loginFlag, int banners = 0) {
    std::string rows;
    for (int i = 1; i <= banners; ++i)
        rows += std::string(i > 1 ? "," : "") + R"({"ID":)" + std::to_string(i) +
                R"(,"Title":"t","BannerTypeID":1,"Url":"","GachaTypeID":0,"ImageID":"b"})";
    return Envelope("Success", R"(,"LoginFlg":)" + std::string(loginFlag ? "true" : "false") + R"(,"Banners":[)" + rows + "]");
}
// Builds a login reply. Each distribution gets one item row tied to it by number: distribution 2
// has the item row with ID 2 and PresentID 2. Item 5 and bonus item 10 are the IDs of rows that
// SetUp puts in the master, so the popups can look them up. The bonus rows are all the same.
std::string Login(int distributions, int bonuses) {
    std::string notices, rewards, granted;
    for (int i = 1; i <= distributions; ++i) {
        notices += std::string(i > 1 ? "," : "") + R"({"ID":)" + std::to_string(i) + R"(,"Title":"n","Contents":"c"})";
        rewards += std::string(i > 1 ? "," : "") + R"({"ID":)" + std::to_string(i) + R"(,"PresentID":)" +
                   std::to_string(i) + R"(,"ItemID":5,"Value":2})";
    }
    for (int i = 1; i <= bonuses; ++i)
        granted += std::string(i > 1 ? "," : "") + R"({"LoginBonusID":1,"LoginBonusItemID":10,"LoginCount":1})";
    return Envelope("Success", UserJson + R"(,"Distributions":[)" + notices + R"(],"DistributionItems":[)" + rewards +
                                   R"(],"UserLoginBonus":[)" + granted + "]");
}
// Holds two costumes, tops and bottoms. The stored outfit in HomeOutfitTest names a mesh for the
// tops but none for the bottoms, which is why the model built from this reply has one part more.
const std::string DressIndex = Envelope(
    "Success", UserJson + R"(,"Costumes":{"Tops/Mesh":{"AvatarID":384,"MeshPath":"Avatar/384/Tops","MaterialPaths":[]},)"
                          R"("Bottoms/Mesh":{"AvatarID":384,"MeshPath":"Avatar/384/Bottoms","MaterialPaths":[]}})");

// The home scene on the shell's content with a scripted server, the repo's catalogue and a
// player who plays the popups: each popup is seen, then answered a moment later, and what was
// seen goes to a journal.
class HomeSceneTest : public ChromeFixture {
public:
    // Public because ChainCase, which is not derived from the fixture, lists these values.
    enum class Offer { Close, Watch, Skip };

protected:

    void SetUp() override {
        ChromeFixture::SetUp();
        catalog_.emplace();
        engine::PlayerPrefs::SetInt(PrefKey::UserId, 1);
        engine::PlayerPrefs::SetString(PrefKey::UserToken, "token");
        // The rows lead on from one another: bonus item 10 points at item 5, and item 5 must exist
        // for the offer after the bonus to appear. Character 1 is the one the user JSON names.
        SetMaster({{"Characters",
                    {R"({"ID":1,"Name":"A","Nickname":"a","Spell":"Aoi","PrefabName":"Chara_Aoi","HtmlColor":"fff"})"}},
                   {"Items", {R"({"ID":5,"Name":"Ticket","ImageID":"item_001","Description":"d"})"}},
                   {"LoginBonusItems", {R"({"ID":10,"LoginBonusID":1,"ItemID":5,"StaffID":0,"Value":3})"}}});
        // The ad objects are reached through a static Instance, so what one test scripted would
        // carry over into the next. They are reset before being set up here and again in TearDown.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(true);
        Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(nullptr);
    }
    // The base teardown runs first, so the catalogue is still there while the base class takes its
    // content down. This is the reverse of the order in SetUp.
    void TearDown() override {
        ChromeFixture::TearDown();
        catalog_.reset();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }

    // Moves to home and runs frames until the arrival count rises, for at most 300 frames. The
    // argument decides what home shows: a login response can bring popups, an empty string brings
    // none. The assertion only returns from this helper, so after a failed entry the calling test
    // still runs on.
    void EnterHome(lang::Object argument) {
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Home), std::move(argument),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        ASSERT_GT(arrivals_, before);
    }
    // Goes through the same JSON that a server reply would carry, so home gets a parsed
    // LoginResponse and not one filled in by hand.
    static lang::Object LoginArgument(int distributions, int bonuses) {
        return lang::Object::Make(LoginResponse(Login(distributions, bonuses)));
    }

    // Runs `frames` frames as the player: distribution and bonus popups are closed with OK, offers
    // answered in turn from `offers`.
    void Play(int frames, std::vector<Offer> offers = {}) {
        // Within a frame the order is: run the scene, look for new popups and notices, then count
        // down the pending answers. A popup's countdown of 40 therefore already drops to 39 in the
        // frame it is found, and its answer comes 39 frames after that.
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            See<Selvora::Scripts::Ui::Bonus::DistributionPanel>("distribution", [](auto& panel) {
                if (auto* ok = panel.OkButton()) ok->onClick().Invoke();
            });
            See<Selvora::Scripts::Ui::Bonus::LoginBonusPanel>("bonus", [](auto& panel) {
                if (auto* ok = panel.OkButton()) ok->onClick().Invoke();
            });
            See<Selvora::Scripts::Ui::ItemRewardVideoPanel>("offer", [this, &offers](auto& panel) {
                // The choice is taken when the offer is answered, not when it is found. Once the
                // list is used up, every further offer is closed, so an empty list means a
                // decline. The answer refers to this call's `offers`, so an offer found during a
                // Play call has to be answered within the same call.
                const Offer offer = offers.empty() ? Offer::Close : offers.front();
                if (!offers.empty()) offers.erase(offers.begin());
                if (offer == Offer::Close) {
                    panel.transform().Find("CloseButton")->template GetComponent<ui::Button>()->onClick().Invoke();
                    return;
                }
                // The outcome is scripted before the click, so that it is in place when the button
                // asks for the video.
                ads::VideoAds::Instance().ScriptShow(offer == Offer::Watch ? ads::ShowResult::Finished
                                                                          : ads::ShowResult::Skipped,
                                                     2);
                panel.transform().Find("WatchButton")->template GetComponent<ui::Button>()->onClick().Invoke();
            });
            // Notices are recognised by their text alone and are only recorded, never answered. A
            // label stays up for many frames, and marking its object as seen keeps it to one
            // journal entry.
            for (auto* label : engine::FindObjectsOfType<ui::RichText>()) {
                const auto key = NoticeKeys().find(label->text());
                if (key == NoticeKeys().end() || Seen(label->gameObject())) continue;
                seen_.emplace_back(&label->gameObject());
                journal_.push_back(key->second);
            }
            // A used entry stays in the list at 0, and the check for more than 0 keeps it from
            // running twice. An answer must not add to `pending_` itself, since that would
            // invalidate this loop; new entries come only from See, which has finished by now.
            for (auto& pending : pending_)
                if (pending.second > 0 && --pending.second == 0) pending.first();
        }
    }
    // The ad notices by their texts.
    static const std::map<std::string, std::string>& NoticeKeys() {
        // Built once, on the first call, and kept for the rest of the run. The localized texts
        // must be available by then, which holds because Play is the first to ask, after SetUp.
        static const std::map<std::string, std::string> keys = [] {
            std::map<std::string, std::string> byText;
            for (const char* key : {"Message_AdWatch_Success", "Message_AdWatch_Cancel", "Message_AdWatch_Error"})
                byText[Selvora::Scripts::Utility::NuvelaData::LocalizeText(key)] = key;
            return byText;
        }();
        return keys;
    }
    // Records each new panel of one type and queues `act` for it. The journal entry is written
    // when the panel is found, so the journal keeps the order of appearance even if answers come
    // later.
    template <class Panel, class Act>
    void See(const char* name, Act act) {
        for (auto* panel : engine::FindObjectsOfType<Panel>()) {
            // A panel that has been closed can still be found until its destruction is carried
            // out, so those are passed over.
            if (panel->gameObject().isDestroyPending() || Seen(panel->gameObject())) continue;
            seen_.emplace_back(&panel->gameObject());
            journal_.push_back(name);
            // The panel may be gone before its answer is due. The handle is asked again at that
            // moment, and the answer is dropped if nothing is left.
            const engine::Handle<Panel> shown(panel);
            // Answered once it has had time to open.
            pending_.emplace_back(
                [shown, act] {
                    if (auto* live = shown.Get()) act(*live);
                },
                40);
        }
    }
    // Compares the objects themselves, not their type or text. Two distribution panels are two
    // objects and so give two journal entries.
    bool Seen(const engine::GameObject& object) const {
        for (const auto& handle : seen_)
            if (handle.Get() == &object) return true;
        return false;
    }
    // Cuts the host off each URL, so that a post to the ad call reads "api/ads/play". A URL
    // without "api/" makes substr throw, which fails the test.
    std::vector<std::string> PostPaths() const {
        std::vector<std::string> paths;
        for (const auto& post : server_.Client().Posts()) {
            const auto& url = post.Request.Url;
            paths.push_back(url.substr(url.find("api/")));
        }
        return paths;
    }
    // Null both when there is no object of that name and when the object lacks the component, so
    // callers need a single check.
    static Selvora::Scripts::Dressup::Dressup* Model() {
        auto* object = engine::GameObject::Find("Dressup");
        return object != nullptr ? object->GetComponent<Selvora::Scripts::Dressup::Dressup>() : nullptr;
    }
    // The body and the part instances put under it.
    static int ModelParts() {
        // The result tells three states apart: -1 when there is no model at all, 0 when the model
        // has no living body, and otherwise 1 for the body plus one for each part. A body with
        // hair, face and tops gives 4.
        auto* model = Model();
        if (model == nullptr) return -1;
        auto* body = model->BodyRoot();
        if (body == nullptr || body->isDestroyPending()) return 0;
        int parts = 1;
        for (std::int32_t i = 0; i < body->transform().childCount(); ++i) {
            auto& child = body->transform().GetChild(i).gameObject();
            // Instantiated objects carry the "(Clone)" suffix, which separates the parts from the
            // body's other children. Parts waiting for destruction still hang under the body and
            // must not count.
            parts += !child.isDestroyPending() && child.name().ends_with("(Clone)") ? 1 : 0;
        }
        return parts;
    }
    std::string Active() { return GetEngine().Scenes().GetActiveScene().path(); }

    qx::testing::ScriptedServer server_;
    std::optional<assets::Catalog> catalog_;
    std::vector<std::string> journal_;
    // Kept across Play calls, so a popup that is still up when a second call begins is not
    // recorded again.
    std::vector<engine::Handle<engine::GameObject>> seen_;
    // Each answer with the number of frames left until it is given.
    std::vector<std::pair<std::function<void()>, int>> pending_;
};

// One run of the popup chain. `replies` are handed out in order after the day check, so they have
// to match the posts that follow it in `posts`.
struct ChainCase {
    const char* name;
    int distributions, bonuses;
    std::vector<HomeSceneTest::Offer> offers;
    std::vector<std::string> replies;  // after the day check
    std::vector<std::string> journal;
    std::vector<std::string> posts;
};

class HomeChainTest : public HomeSceneTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(HomeChainTest, ThePopupsComeInTheirOrder) {
    const ChainCase& c = GetParam();
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    for (const std::string& reply : c.replies) server_.Client().Enqueue(http::ScriptedReply::Answer(reply));
    EnterHome(LoginArgument(c.distributions, c.bonuses));
    // Far more than the longest chain needs: four popups answered 39 frames after being found take
    // at least 156 frames. The rest leaves time for opening and closing, and for a popup that
    // should not come to show itself.
    Play(2400, c.offers);
    EXPECT_EQ(journal_, c.journal);
    EXPECT_EQ(PostPaths(), c.posts);
    // Only the case with a watched video posts an ad play; for the others this loop checks
    // nothing. The category is expected as the last form field, and the emptiness check comes
    // first because back() on an empty form is undefined.
    for (const auto& post : server_.Client().Posts()) {
        if (post.Request.Url.find("api/ads/play") == std::string::npos) continue;
        ASSERT_FALSE(post.Request.Form.empty());
        EXPECT_EQ(post.Request.Form.back().first, "ad_category_id");
        EXPECT_EQ(post.Request.Form.back().second, "5") << "the login's category";
    }
}

// The cases differ in how the offer ends. A decline ends the chain without a post, a skipped video
// gives a notice and a new offer but no post either, and only a finished video is reported to the
// server. The names must be plain alphanumeric words, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Chains, HomeChainTest,
    ::testing::Values(
        ChainCase{"TwoDistributionsAndABonusThenDecline", 2, 1, {HomeSceneTest::Offer::Close}, {},
                  {"distribution", "distribution", "bonus", "offer"}, {"api/users/check_date_change"}},
        ChainCase{"NoDistributions", 0, 1, {}, {}, {"bonus", "offer"}, {"api/users/check_date_change"}},
        ChainCase{"ACancelledVideoGivesANewOfferAndASecondDeclineEnds", 0, 1,
                  {HomeSceneTest::Offer::Skip, HomeSceneTest::Offer::Close}, {},
                  {"bonus", "offer", "Message_AdWatch_Cancel", "offer"}, {"api/users/check_date_change"}},
        ChainCase{"AWatchedVideoIsPlayedAndNoticed", 0, 1, {HomeSceneTest::Offer::Watch},
                  {Envelope("Success", UserJson)}, {"bonus", "offer", "Message_AdWatch_Success"},
                  {"api/users/check_date_change", "api/ads/play"}},
        ChainCase{"NothingToShow", 0, 0, {}, {}, {}, {"api/users/check_date_change"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeSceneTest, ABonusWhoseItemRowIsMissingGivesNoOffer) {
    // Sets the master again without the Items table. Bonus item 10 still points at item 5, which
    // now has no row: the bonus popup comes up all the same, but no offer follows it.
    SetMaster({{"Characters", {R"({"ID":1,"Name":"A","Nickname":"a","Spell":"Aoi","PrefabName":"Chara_Aoi","HtmlColor":"fff"})"}},
               {"LoginBonusItems", {R"({"ID":10,"LoginBonusID":1,"ItemID":5,"StaffID":0,"Value":3})"}}});
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    EnterHome(LoginArgument(0, 1));
    Play(900);
    EXPECT_EQ(journal_, std::vector<std::string>{"bonus"});
}

TEST_F(HomeSceneTest, AnEntryFromTheFooterShowsNoPopupAndAnUnfinishedTutorialMovesOn) {
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    EnterHome(lang::Object::Make(std::string()));
    Play(600);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(PostPaths(), std::vector<std::string>{"api/users/check_date_change"});

    // The second entry carries a distribution and a bonus on purpose. With the tutorial unfinished
    // neither may be shown, because home moves on instead.
    SetTutorialFlag(3);
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    EnterHome(LoginArgument(1, 1));
    // The move is asked for 0.1 s (6 frames) after the arrival.
    RunFrames(5);
    EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Home));
    Play(300);
    EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Tutorial));
    EXPECT_TRUE(journal_.empty());
    // The posts add up over the test: one from the first entry and one from this one.
    EXPECT_EQ(PostPaths().size(), 2u) << "the day check is still sent";
}

// The tutorial's last move logs in inside the loading, and the login renews the stored token: a
// check sent as home comes up would go out with the spent token, or be counted before the login.
TEST_F(HomeSceneTest, TheDayCheckWaitsForAMoveWhoseLoadingStillRuns) {
    // Stands in for the login inside the loading. The receiver hands out this subject, so the
    // move's loading stays open until the test completes it.
    auto login = std::make_shared<rx::Subject<rx::Unit>>();
    auto receiver = Navigation().SceneLoadingSequence().Do().Recieve(
        [login](const Service::Argument&) { return login->AsObservable(); });
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Home),
                                                  lang::Object::Make(std::string()),
                                                  Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    // EnterHome can't be used here: it waits for the arrival, which does not come while the
    // loading is held open. The scene's own component shows that home is up.
    for (int i = 0; i < 300 && engine::FindObjectsOfType<Selvora::Scripts::Scene::HomeScene>().empty(); ++i)
        RunFrames(1);
    ASSERT_FALSE(engine::FindObjectsOfType<Selvora::Scripts::Scene::HomeScene>().empty()) << "home is up";
    // Gives a check that is sent too early time to appear before the list is found empty.
    RunFrames(30);
    EXPECT_TRUE(PostPaths().empty()) << "nothing goes out while the loading waits";
    const int before = arrivals_;
    login->OnNext(rx::Unit{});
    login->OnCompleted();
    RunFrames(1);
    EXPECT_EQ(PostPaths(), std::vector<std::string>{"api/users/check_date_change"});
    // The move has to be over before the next one begins below.
    for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
    EXPECT_GT(arrivals_, before);
    // Without the receiver, the next move's loading has nothing of this test's to wait for.
    receiver.Dispose();

    // A move whose loading is done by the time home comes up sends the check at once.
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    EnterHome(lang::Object::Make(std::string()));
    EXPECT_EQ(PostPaths().size(), 2u);
}

// Home loaded with no move running (no loading to wait for) sends the check in the frame it
// starts: no after-notice ever comes for it.
TEST_F(HomeSceneTest, TheDayCheckGoesAtOnceWhenNoLoadingRuns) {
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    ASSERT_FALSE(Navigation().IsLoading());
    const int before = arrivals_;
    // Loads the scene directly, past the navigator, so no loading sequence runs and the arrival
    // count stays as it was.
    auto operation = GetEngine().Scenes().LoadSceneAsync(SceneInfo::SceneName(S::Selvora_Scenes_Home),
                                                         engine::LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    for (int i = 0; i < 30 && engine::FindObjectsOfType<Selvora::Scripts::Scene::HomeScene>().empty(); ++i)
        RunFrames(1);
    ASSERT_FALSE(engine::FindObjectsOfType<Selvora::Scripts::Scene::HomeScene>().empty()) << "home is up";
    RunFrames(1);
    EXPECT_EQ(PostPaths(), std::vector<std::string>{"api/users/check_date_change"});
    EXPECT_EQ(arrivals_, before) << "no move ran";
}

// A move whose loading fails never gives its after-notice: the check still goes, once.
TEST_F(HomeSceneTest, AMoveThatFailsBeforeItsAfterNoticeStillSendsTheDayCheck) {
    auto login = std::make_shared<rx::Subject<rx::Unit>>();
    auto receiver = Navigation().SceneLoadingSequence().Do().Recieve(
        [login](const Service::Argument&) { return login->AsObservable(); });
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Home),
                                                  lang::Object::Make(std::string()),
                                                  Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    for (int i = 0; i < 300 && engine::FindObjectsOfType<Selvora::Scripts::Scene::HomeScene>().empty(); ++i)
        RunFrames(1);
    ASSERT_FALSE(engine::FindObjectsOfType<Selvora::Scripts::Scene::HomeScene>().empty()) << "home is up";
    RunFrames(30);
    ASSERT_TRUE(PostPaths().empty()) << "nothing goes out while the loading waits";
    // Ends the held loading with an error where the test above completes it.
    login->OnError(std::make_exception_ptr(std::runtime_error("the login failed")));
    RunFrames(2);
    EXPECT_FALSE(Navigation().IsLoading());
    EXPECT_EQ(PostPaths(), std::vector<std::string>{"api/users/check_date_change"});
    // Leaves time for a second check to go out, in case both the failure and a later step should
    // trigger one.
    RunFrames(60);
    EXPECT_EQ(PostPaths().size(), 1u) << "sent once";
    receiver.Dispose();
}

TEST_F(HomeSceneTest, TheNewsButtonOpensTheHttpsNewsPageWithTheOkSound) {
    std::vector<std::string> opened;
    // The handler writes to a local vector. It is taken off again before the checks, because a
    // failed assertion leaves the test early and would leave the handler pointing at a vector that
    // is gone.
    engine::Application::Current().SetUrlHandler([&](std::string_view url) { opened.emplace_back(url); });
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    EnterHome(lang::Object::Make(std::string()));
    // Counts the plays so far. Entering home may have made sounds of its own, so the test compares
    // the count before and after the click.
    auto oks = [this] {
        int count = 0;
        for (const audio::AudioEvent& event : audio_.Events())
            count += event.Kind == audio::AudioEventKind::Play && event.Clip == "se_ok";
        return count;
    };
    const int before = oks();
    engine::GameObject::Find("NoticeButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(2);
    engine::Application::Current().SetUrlHandler(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(Selvora::Scripts::Settings::AppData::URL_NOTICE_PAGE)});
    ASSERT_FALSE(opened.empty());
    // rfind with start 0 can only match at the very beginning, so this tests the prefix without
    // searching the rest.
    EXPECT_EQ(opened.front().rfind("https://", 0), 0u) << "only https links are opened";
    EXPECT_EQ(oks(), before + 1);
}

TEST_F(HomeSceneTest, ADayChangeGoesToTheTitleWithoutABannerList) {
    // The reply has both the flag and two banners, to show that the day change wins: the same
    // banners without the flag do make a list in the next test.
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(true, 2)));
    EnterHome(lang::Object::Make(std::string()));
    RunFrames(60);
    EXPECT_TRUE(engine::FindObjectsOfType<Selvora::Scripts::Shop::BannerList>().empty());
    ui::Button* ok = nullptr;
    const std::string dayChange = Selvora::Scripts::Utility::NuvelaData::LocalizeText("Message_DateChange");
    // The notice is found by its text and its button through the label's parent. The last button
    // found there is taken, so this relies on the notice having just one.
    for (auto* label : engine::FindObjectsOfType<ui::RichText>())
        if (label->text() == dayChange)
            if (auto* parent = label->transform().parent())
                for (auto* button : parent->gameObject().GetComponentsInChildren<ui::Button>()) ok = button;
    ASSERT_NE(ok, nullptr) << "the day-change notice is up";
    ok->onClick().Invoke();
    for (int i = 0; i < 300 && Active() != SceneInfo::SceneName(S::Selvora_Scenes_Title); ++i) RunFrames(1);
    EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Title));
}

TEST_F(HomeSceneTest, BannersOfTheDayMakeTheBannerList) {
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false, 2)));
    EnterHome(lang::Object::Make(std::string()));
    RunFrames(30);
    const auto lists = engine::FindObjectsOfType<Selvora::Scripts::Shop::BannerList>();
    ASSERT_EQ(lists.size(), 1u);
    // One dot row for each banner in the reply.
    EXPECT_EQ(lists[0]->DotRows().size(), 2u);
}

TEST_F(HomeSceneTest, AScenarioStillPlayingDefersTheChainToItsEnd) {
    auto& engines = engine::GameObject::Create("Engines");
    // The move to home unloads the scene left behind, and the playing scenario must outlive it.
    engines.DontDestroyOnLoad();
    auto* play = engines.AddComponent<scenario::PlayEngine>();
    auto scenarios = std::make_shared<scenario::ImportedScenarios>();
    // The columns are separated by tabs. One line of text after the Start label is enough: nobody
    // advances it, so the scenario is still playing when home comes up, as the check below makes
    // sure.
    scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
        "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n*Start\nText\t\t\t\tHello\n")));
    play->BootFromExportData(scenarios, "");
    RunFrames(1);
    // Makes the engine known to the scenario manager before home is entered, so that home can find
    // the scenario that is playing.
    Dravo::Di::DiExtends::GetManager<Selvora::Scripts::Scenario::ScenarioManager>(nullptr)
        .GetScenarioEngine()
        .SetScenarioComponent(std::make_shared<Selvora::Scripts::Scenario::ScenarioComponent>(nullptr, &engines, nullptr,
                                                                                              nullptr, nullptr));
    play->JumpScenario("Start");
    RunFrames(2);
    ASSERT_FALSE(play->IsEndScenario());
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    EnterHome(LoginArgument(0, 1));
    Play(300);
    EXPECT_TRUE(journal_.empty()) << "nothing while the scenario plays";
    // Ending the scenario releases the chain, which then runs in its usual order. The listener
    // count of 0 at the end shows that home has let go of the event.
    play->EndScenario();
    Play(600);
    EXPECT_EQ(journal_, (std::vector<std::string>{"bonus", "offer"}));
    EXPECT_EQ(play->GetPlayer().EndScenarioListenerCount(), 0u) << "it listened once";
}

// One way for home to get an outfit: from the preferences or from the server. `parts` uses the
// counting of ModelParts, so 0 means a model without a body, not a missing model.
struct OutfitCase {
    const char* name;
    bool stored;
    std::optional<std::string> dressReply;  // none: no call expected
    int parts;                              // of the model once restored: the body and the parts under it
    bool storedAfter;
};

class HomeOutfitTest : public HomeSceneTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(HomeOutfitTest, TheFavouriteCharactersOutfitIsRestored) {
    const OutfitCase& c = GetParam();
    // Selects character 1, whose ID is also the ending of the preference key "Coordinate_1" and
    // the ID of the row in the Characters master.
    engine::PlayerPrefs::SetInt(PrefKey::UrgeSelectedCharacterD, 1);
    // Hair, face and tops name a mesh while the other parts are empty. That makes three parts and
    // the body, the 4 expected of this case.
    if (c.stored)
        engine::PlayerPrefs::SetString(
            "Coordinate_1",
            R"({"HairParts":{"avatarID":0,"meshKey":"Hairs/Chara_Aoi","materialKeys":[]},"FaceParts":{"avatarID":0,"meshKey":"Faces/Chara_Aoi","materialKeys":[]},)"
            R"("BodyParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"TopsParts":{"avatarID":384,"meshKey":"Avatar/384/Tops","materialKeys":[]},)"
            R"("BottomsParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"ShoesParts":{"avatarID":0,"meshKey":"","materialKeys":[]},)"
            R"("AccessoryParts":[],"PrefabName":"Chara_Aoi","IsSetType":true})");
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    // Queued second because the day check is posted first. A stored outfit expects no dress call,
    // so nothing is queued for it.
    if (c.dressReply) server_.Client().Enqueue(http::ScriptedReply::Answer(*c.dressReply));
    EnterHome(lang::Object::Make(std::string()));
    Play(300);
    std::vector<std::string> posts{"api/users/check_date_change"};
    if (c.dressReply) posts.push_back("api/dresses/index");
    EXPECT_EQ(PostPaths(), posts);
    EXPECT_EQ(ModelParts(), c.parts);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("Coordinate_1"), c.storedAfter);
    // Only an outfit fetched from the server is written here, so this looks at what home itself
    // saved.
    if (c.dressReply && c.storedAfter) {
        EXPECT_NE(engine::PlayerPrefs::GetString("Coordinate_1").find(R"("PrefabName":"Chara_Aoi")"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outfits, HomeOutfitTest,
    ::testing::Values(OutfitCase{"Stored", true, std::nullopt, 4, true},
                      OutfitCase{"FromTheServerThenStored", false, DressIndex, 5, true},
                      // The outfit stays without a model name, so its reload fails.
                      OutfitCase{"Refused", false, Envelope("Error", UserJson), 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeSceneTest, LeavingHomeBeforeTheCostumesArriveStoresAndBuildsNothing) {
    engine::PlayerPrefs::SetInt(PrefKey::UrgeSelectedCharacterD, 1);
    server_.Client().Enqueue(http::ScriptedReply::Answer(DayCheck(false)));
    // This reply is scripted to come late, so that the move to the menu is over before the
    // costumes arrive.
    server_.Client().Enqueue(http::ScriptedReply::Answer(DressIndex, 200, 120));
    EnterHome(lang::Object::Make(std::string()));
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
    Play(300);
    // Both requests did go out. The checks below then show that the late reply neither stores an
    // outfit nor leaves a model behind once home is gone.
    EXPECT_EQ(PostPaths().size(), 2u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coordinate_1"));
    EXPECT_EQ(Model(), nullptr);
}

}  // namespace
}  // namespace Content::Shell
