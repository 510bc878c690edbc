/*
 * Opens the rewarded-video offers on the home screen and follows what a click does to the music,
 * the sounds and the result stream. The video network is a scripted one: a test first fixes
 * whether a video is ready and how its next show ends, then opens a panel, lets it start, clicks,
 * and runs frames until the outcome has come through. The networks live in static instances, so
 * they are reset around each test. A second test checks the texts of the item offer against master
 * data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/kit/RewardPanels.h"
#include "framework/core/container/DiExtends.h"
#include "game/data/answers/AdRewardItem.h"
#include "game/server/ads/Ads.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "platform/ads/Ads.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

namespace Ui = Selvora::Scripts::Ui;

// The offers of the shell's content on the home screen, whose music is playing.
class RewardPanelsTest : public ChromeFixture {
protected:
    // The networks are reset before the move to the home screen, so that the scene does not meet a
    // script left by another test.
    void SetUp() override {
        ChromeFixture::SetUp();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    void TearDown() override {
        ChromeFixture::TearDown();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
    // Only the video network, ready or not, with the outcome of its next show.
    void Video(bool ready, ads::ShowResult result) {
        // The order matters: the reset drops the previous case's script, so the new outcome and
        // readiness are set after it. The manager is then resolved for its effect alone, its
        // result being dropped, and two frames let it settle.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().ScriptShow(result, 2);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(ready);
        Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(*this);
        RunFrames(2);
    }
    // The panel must sit on the template's root, as the result is dereferenced unchecked.
    // Placement is set before the start step.
    template <class Panel>
    static Panel& Open(const char* path) {
        auto& panel = *engine::Instantiate(*engine::Resources::Current().Load(path)).GetComponent<Panel>();
        panel.Placement = "rewardedVideo";
        return panel;
    }
    static void Click(engine::Component& panel, const char* name) {
        panel.transform().Find(name)->GetComponent<ui::Button>()->onClick().Invoke();
    }
    // Counts plays of one clip and passes over the other kinds of event, such as pause and resume.
    int Sounds(const char* clip) const {
        int count = 0;
        for (const auto& event : audio_.Events())
            if (event.Kind == audio::AudioEventKind::Play && event.Clip == clip) ++count;
        return count;
    }
};

TEST_F(RewardPanelsTest, TheMusicPausesForTheVideoAndResumesAfterEveryOutcome) {
    struct Case {
        const char* name;
        bool watch, ready;
        ads::ShowResult result;
        std::vector<std::string> music;
        int cancels;
    };
    // The order counts too: one pause followed by one resume, and nothing else for the music.
    const std::vector<std::string> paused{"Pause bgm_home_main", "Resume bgm_home_main"};
    // With no video ready the music still pauses and resumes although nothing is shown. Declining
    // leaves the music alone and plays one cancel sound.
    const Case cases[] = {
        {"watched", true, true, ads::ShowResult::Finished, paused, 0},
        {"skipped", true, true, ads::ShowResult::Skipped, paused, 0},
        {"failed", true, true, ads::ShowResult::Failed, paused, 0},
        {"none ready", true, false, ads::ShowResult::Finished, paused, 0},
        {"declined", false, true, ads::ShowResult::Finished, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Video(c.ready, c.result);
        auto& panel = Open<Ui::MessageRewardVideoPanel>(RewardPanels::MessageRewardVideoPanelPath);
        // Set by an error as well as by completion, so a failed video also counts as ended.
        // Declining leaves it false, which means the stream is still open.
        bool ended = false;
        auto subscription = panel.RewardVideoResultSubject.AsObservable().Subscribe(
            [](const rx::Unit&) {}, [&](std::exception_ptr) { ended = true; }, [&] { ended = true; });
        RunFrames(1);
        audio_.Clear();
        Click(panel, c.watch ? "WatchButton" : "CloseButton");
        RunFrames(5);
        EXPECT_EQ(ended, c.watch);
        EXPECT_EQ(MusicEvents(), c.music);
        EXPECT_EQ(Sounds("se_cancel"), c.cancels);
        // The network has shown something only when the player chose to watch and a video was
        // ready. In the "none ready" case the right-hand side is true, so the list must be empty.
        EXPECT_EQ(ads::VideoAds::Instance().Shown().empty(), !c.watch || !c.ready);
        // Lets the dismissed panel go before the next case opens another.
        RunFor(0.05);
    }
}

TEST_F(RewardPanelsTest, TheItemOfferShowsItsItem) {
    // The offer carries just the id 22 and the amount 3. The name has to come from this master
    // record, while the "3" comes from the offer itself.
    SetMaster({{"Items", {R"({"ID":22,"Name":"Gacha Ticket","ImageID":"item_022"})"}}});
    auto& panel = Open<Ui::ItemRewardVideoPanel>(RewardPanels::ItemRewardVideoPanelPath);
    panel.SetMessage("offer");
    panel.ValueProperty.SetValueAndForceNotify(std::make_shared<const Selvora::VxModule::Database::AdRewardItem>(
        Selvora::VxModule::Database::AdRewardItem{22, 3}));
    RunFrames(1);
    const auto text = [&](const char* name) { return panel.transform().Find(name)->GetComponent<ui::RichText>()->text(); };
    EXPECT_EQ(text("Message"), "offer");
    EXPECT_EQ(text("ItemName"), "Gacha Ticket");
    EXPECT_EQ(text("ItemValue"), "3");
}

}  // namespace
}  // namespace Content::Shell
