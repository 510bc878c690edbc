/*
 * Drives the reward-video panels against scripted ad networks and checks what their owner hears
 * and in which order. The fixture registers small panel templates, Ready makes the chosen network
 * able to show an ad, and Open makes a panel whose events go into one journal. A case scripts the
 * ad, readies the network, opens the panel, clicks a button and runs frames until the ad has
 * ended. The last two tests give item lists to the puzzle panel and look at the rows it makes.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/server/ads/Ads.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "platform/ads/Ads.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/kit/ShellTest.h"

namespace Selvora::Scripts::Ui {
namespace {

using Dravo::Di::DiExtends;

constexpr const char* MessagePanelPath = "Tests/MessageRewardVideoPanel";
constexpr const char* PuzzlePanelPath = "Tests/PuzzleResultRewardVideoPanel";
constexpr const char* RowPath = "Tests/GetItemRow";
constexpr const char* BarePuzzlePanelPath = "Tests/PuzzleResultRewardVideoPanelWithBareRow";
// Also looked for in the logged error of the last test, which has to name the faulty template.
constexpr const char* BareRowPath = "Tests/BareRow";

// Builds the widgets the two panels share. ButtonOf finds the buttons by these child names, so
// both places must change together.
template <class Panel>
void Build(engine::GameObject& root) {
    auto& close = engine::GameObject::Create("CloseButton", &root.transform());
    auto& watch = engine::GameObject::Create("WatchButton", &root.transform());
    auto& message = engine::GameObject::Create("Message", &root.transform());
    auto* button = watch.AddComponent<RewardVideoButton>();
    button->SetButton(watch.AddComponent<ui::Button>());
    root.AddComponent<Panel>()->SetWidgets(close.AddComponent<ui::Button>(), button, message.AddComponent<ui::RichText>());
}

// An owner as the screens are: a panel made, its placement and message set, the outcome kept as
// "value", "completed" or the error's kind, and the moment of the panel's dismissal beside it.
class RewardVideoPanelTest : public Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The ad networks are reached through static instances that outlive a test, so they are
        // reset before and after each one to keep scripted results from leaking into the next.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        auto& resources = GetEngine().Resources();
        resources.RegisterTemplate(std::string(Common::Ui::Dialog::Dialog::UnlimitedDialogWindow),
                                   [](engine::GameObject& root) { root.AddComponent<ui::Canvas>(); });
        resources.RegisterTemplate(MessagePanelPath, &Build<MessageRewardVideoPanel>);
        resources.RegisterTemplate(PuzzlePanelPath, [](engine::GameObject& root) {
            Build<PuzzleResultRewardVideoPanel>(root);
            // Made after Build, which adds the panel that SetRows is called on. The row template
            // is loaded inside the callback, so RowPath can be registered further down, as long as
            // that happens before this panel is built.
            auto& contents = engine::GameObject::Create("Contents", &root.transform());
            root.GetComponent<PuzzleResultRewardVideoPanel>()->SetRows(
                &contents.transform(), engine::Resources::Current().Load(RowPath));
        });
        resources.RegisterTemplate(RowPath, [](engine::GameObject& root) { root.AddComponent<GetItemRow>(); });
        // Content with a fault: the row template carries no GetItemRow.
        resources.RegisterTemplate(BarePuzzlePanelPath, [](engine::GameObject& root) {
            Build<PuzzleResultRewardVideoPanel>(root);
            auto& contents = engine::GameObject::Create("Contents", &root.transform());
            root.GetComponent<PuzzleResultRewardVideoPanel>()->SetRows(
                &contents.transform(), engine::Resources::Current().Load(BareRowPath));
        });
        resources.RegisterTemplate(BareRowPath, [](engine::GameObject&) {});
    }
    void TearDown() override {
        ShellTest::TearDown();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }

    // Only the network a case names is ready; the other never gets an ad.
    void Ready(bool video, bool interstitial) {
        // Has to come before the manager is fetched, because a newly made manager asks for its
        // first interstitial at once and would otherwise get one.
        if (!interstitial) ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(video);
        DiExtends::GetManager<Common::Ads::Ads>(*this);
        // The manager outlives the SDKs' resets between cases: ask for the first ad again.
        if (interstitial) {
            // The reset has dropped the listener as well, so it is set before the load. In the
            // other order the manager could miss the news that the ad has arrived.
            ads::InterstitialAds::Instance().SetEventListener(Common::Ads::Ads::EventReceiverName);
            ads::InterstitialAds::Instance().LoadIncentivizedInterstitial();
        }
        RunFrames(2);
    }

    // Subscribes before a frame runs, so nothing the panel sends later is missed. The dismissal
    // and the outcome come from two sources but share one journal, which is what lets the cases
    // compare their order.
    MessageRewardVideoPanel& Open() {
        auto& panel = *engine::Instantiate(*GetEngine().Resources().Load(MessagePanelPath)).GetComponent<MessageRewardVideoPanel>();
        panel.Placement = "rewardedVideo";
        panel.SetMessage("offer");
        panel.OnDismissAsObservable().Subscribe([this](const rx::Unit&) { journal_.push_back("dismissed"); }).AddTo(subscriptions_);
        panel.RewardVideoResultSubject.AsObservable()
            .Subscribe([this](const rx::Unit&) { journal_.push_back("value"); },
                       [this](std::exception_ptr error) { journal_.push_back(Kind(error)); },
                       [this] { journal_.push_back("completed"); })
            .AddTo(subscriptions_);
        return panel;
    }

    // Rethrowing is the way to learn the type behind an exception_ptr. An unexpected error becomes
    // "other" and shows up as a journal mismatch instead of escaping from the subscriber.
    static std::string Kind(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const Common::Ads::NotReadyException&) {
            return "NotReady";
        } catch (const Common::Ads::CancelException&) {
            return "Cancel";
        } catch (const Common::Ads::FailureException&) {
            return "Failure";
        } catch (...) {
            return "other";
        }
    }

    // Nothing is checked for null here, so the name must be that of a child that Build gave a
    // button.
    static ui::Button& ButtonOf(engine::Component& panel, const char* name) {
        return *panel.transform().Find(name)->GetComponent<ui::Button>();
    }

    std::vector<std::string> journal_;
    // Members are destroyed in reverse order, so the subscriptions go before the journal their
    // callbacks write to.
    rx::CompositeDisposable subscriptions_;
};

// A reward's value arrives before the dismissal, and the end of the stream, completion or error,
// comes after it. An owner that waits for the end can therefore count on the panel having been
// dismissed, while one that acts on the value cannot.
TEST_F(RewardVideoPanelTest, TheOutcomesReachTheOwnerAfterTheDismissal) {
    struct Case {
        const char* name;
        bool video, interstitial;
        ads::ShowResult result;                   // the video network's
        std::vector<std::string> events;          // the interstitial's
        std::vector<std::string> journal;
    };
    // The video result matters only where the video network is ready. In "none ready" and the
    // interstitial cases Finished is just a filler: "hidden early" ends in Cancel in spite of it.
    const Case cases[] = {
        {"watched", true, false, ads::ShowResult::Finished, {}, {"value", "dismissed", "completed"}},
        {"skipped", true, false, ads::ShowResult::Skipped, {}, {"dismissed", "Cancel"}},
        {"failed", true, false, ads::ShowResult::Failed, {}, {"dismissed", "Failure"}},
        {"none ready", false, false, ads::ShowResult::Finished, {}, {"dismissed", "NotReady"}},
        // Hidden before it counted: the request ends without a value, which is no reward.
        {"hidden early", false, true, ads::ShowResult::Finished, {"event: HIDDENREWARDED"}, {"dismissed", "Cancel"}},
        {"interstitial watched", false, true, ads::ShowResult::Finished,
         {"event: LOADEDREWARDED", "event: HIDDENREWARDED"}, {"value", "dismissed", "completed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so the loop clears the networks
        // and the journal itself. The scripts follow the resets, which would otherwise wipe them.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        journal_.clear();
        if (c.interstitial) ads::InterstitialAds::Instance().ScriptShowEvents(c.events);
        ads::VideoAds::Instance().ScriptShow(c.result, 2);
        Ready(c.video, c.interstitial);
        auto& panel = Open();
        RunFrames(1);
        // The handle does not own the window and tests false once the window is destroyed, so it
        // can still be asked after the panel has gone. It is taken before the click because the
        // panel may not be there to ask afterwards.
        const engine::Handle<engine::GameObject> window(panel.Window()->Window());
        ButtonOf(panel, "WatchButton").onClick().Invoke();
        RunFrames(5);
        // The journal is complete before the window is checked, which gets a little more time to
        // go away.
        EXPECT_EQ(journal_, c.journal);
        RunFor(0.05);
        EXPECT_FALSE(window);
    }
}

// A video is ready and scripted to finish, so if declining asked for one it would be shown and
// appear in Shown(). The outcome stream stays silent: no value, no completion and no error.
TEST_F(RewardVideoPanelTest, DecliningAsksForNoVideo) {
    ads::VideoAds::Instance().ScriptShow(ads::ShowResult::Finished, 2);
    Ready(true, false);
    auto& panel = Open();
    int closes = 0;
    panel.OnClickCloseButtonAsObservable()
        .Subscribe([&](const rx::Unit&) {
            EXPECT_TRUE(journal_.empty());  // the owner hears of it before the dismissal
            ++closes;
        })
        .AddTo(subscriptions_);
    RunFrames(1);
    const engine::Handle<engine::GameObject> window(panel.Window()->Window());
    ButtonOf(panel, "CloseButton").onClick().Invoke();
    // No frame runs between the click and these checks, so the close event and the dismissal both
    // happen inside the click itself. Only the window's removal takes longer.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(journal_, std::vector<std::string>{"dismissed"});
    RunFor(0.05);
    EXPECT_FALSE(window);
    EXPECT_TRUE(ads::VideoAds::Instance().Shown().empty());
}

// Rows are added to those already there and not replaced, so two items announced twice make 2 x 2
// = 4 rows, in the order 2, 3, 2, 3.
TEST_F(RewardVideoPanelTest, APuzzlePanelGivenOneListTwiceShowsEveryItemTwice) {
    using Db = VxModule::Database::GetItem;
    auto items = std::make_shared<std::vector<std::shared_ptr<const Db>>>();
    items->push_back(std::make_shared<const Db>(ReadRow<Db>(R"({"item_id":2,"value":3,"staff_id":0})")));
    items->push_back(std::make_shared<const Db>(ReadRow<Db>(R"({"item_id":3,"value":5,"staff_id":0})")));
    const GetItemList list = items;
    auto& panel = *engine::Instantiate(*GetEngine().Resources().Load(PuzzlePanelPath))
                       .GetComponent<PuzzleResultRewardVideoPanel>();
    panel.ValueProperty.SetValue(list);
    RunFrames(1);
    // The same list pointer is set again, and a plain SetValue would treat it as unchanged and
    // tell nobody. Forcing the notification is what brings the second pair of rows.
    panel.ValueProperty.SetValueAndForceNotify(list);
    RunFrames(1);
    auto& contents = *panel.transform().Find("Contents");
    ASSERT_EQ(contents.childCount(), 4);
    std::vector<std::int32_t> shown;
    for (int i = 0; i < contents.childCount(); ++i)
        shown.push_back(contents.GetChild(i).GetComponent<GetItemRow>()->GetItemProperty.Value()->ItemID());
    EXPECT_EQ(shown, (std::vector<std::int32_t>{2, 3, 2, 3}));
}

// A row template without its component must not take the panel down: the panel stays active and
// Contents stays empty, with no bare objects left behind.
TEST_F(RewardVideoPanelTest, APuzzlePanelWhoseRowTemplateHasNoRowLogsTheFaultAndShowsWithoutRows) {
    using Db = VxModule::Database::GetItem;
    auto items = std::make_shared<std::vector<std::shared_ptr<const Db>>>();
    items->push_back(std::make_shared<const Db>(ReadRow<Db>(R"({"item_id":2,"value":3,"staff_id":0})")));
    items->push_back(std::make_shared<const Db>(ReadRow<Db>(R"({"item_id":3,"value":5,"staff_id":0})")));
    auto& panel = *engine::Instantiate(*GetEngine().Resources().Load(BarePuzzlePanelPath))
                       .GetComponent<PuzzleResultRewardVideoPanel>();
    panel.ValueProperty.SetValueAndForceNotify(GetItemList(items));
    RunFrames(2);
    EXPECT_FALSE(panel.gameObject().isDestroyPending());
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.transform().Find("Contents")->childCount(), 0);
    int faults = 0;
    // Both the message and the template's path must be in the same line, so unrelated errors are
    // not counted. The list holds two items but one error is expected, so the fault is reported
    // once for the list and not once per item.
    for (const auto& line : LogTexts(engine::LogType::Error))
        if (line.find("has no GetItemRow") != std::string::npos && line.find(BareRowPath) != std::string::npos)
            ++faults;
    EXPECT_EQ(faults, 1);
}

}  // namespace
}  // namespace Selvora::Scripts::Ui
