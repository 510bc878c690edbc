#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "game/data/shared/PrefKey.h"
#include "game/data/time/DateTimeEx.h"
#include "platform/engine/PlayerPrefs.h"
#include "game/kit/panels/Footer.h"
#include "game/kit/panels/Header.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Toggle.h"
#include "content/kit/Layout.h"
#include "platform/ui/graphics/Image.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

using Selvora::VxModule::Common::DateTimeEx;

class HeaderFooterTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserUid, "uid");
        auto& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<ui::EventSystem>();
        events.DontDestroyOnLoad();
    }
    static std::string Text(const char* path) {
        auto* header = engine::FindObjectOfType<Selvora::Scripts::Ui::Header>();
        auto* found = header->transform().Find(std::string("HeaderBar/") + path);
        return found->GetComponent<ui::RichText>()->text();
    }
    static ui::Toggle& Tab(const char* name) {
        auto* footer = engine::FindObjectOfType<Selvora::Scripts::Ui::Footer>();
        return *footer->transform().Find(std::string("Tabs/") + name)->GetComponent<ui::Toggle>();
    }
};

// The countdown between server answers, on Japan time of the engine's clock.
TEST_F(HeaderFooterTest, TheTicketCountdown) {
    struct Case {
        const char* name;
        std::int32_t tickets;
        double secondsAgo;  // < 0: no ticket used (the minimum date)
        double wait;        // after the header saw the value
        std::int32_t ticketsAfter;
        const char* text;
        int periods;  // the 120-minute periods the timer moved on by
    };
    constexpr double Tick = 0.1 + 0.0005;
    const Case cases[] = {
        // The ages are those at the first tick, 0.1 s after the header sees the value (less a
        // hair, since the text drops fractions of a second).
        {"30 s to the next", 2, 119 * 60 + 30 - Tick, 0.1, 2, "00:30", 0},
        {"the next one arrives", 2, 119 * 60 + 30 - Tick, 30.2, 3, "", 1},
        // The refill lands on the first tick; the restarted countdown shows on the next.
        {"two periods passed", 0, 250 * 60 - 2 * Tick, 0.2, 2, "110:00", 2},
        {"none used", 1, -1, 1.0, 1, "", 0},
        {"a long absence stays at the maximum", 0, 1000 * 60, 0.2, 3, "", 8},
    };
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    auto& user = User();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lang::DateTime used =
            c.secondsAgo < 0 ? lang::DateTime::MinValue() : DateTimeEx::JpNow() - lang::TimeSpan::FromSeconds(c.secondsAgo);
        user.CharaTicketProperty().SetValueAndForceNotify(c.tickets);
        user.CharaTicketTimerProperty().SetValueAndForceNotify(used);
        RunFor(c.wait);
        EXPECT_EQ(user.CharaTicketProperty().Value(), c.ticketsAfter);
        EXPECT_EQ(Text("Timer"), c.text);
        EXPECT_EQ(user.CharaTicketTimerProperty().Value(), used + lang::TimeSpan::FromMinutes(120.0 * c.periods));
        // A full header stops counting: the text stays empty.
        if (c.ticketsAfter == 3) {
            RunFor(1);
            EXPECT_EQ(Text("Timer"), "");
        }
    }
}

TEST_F(HeaderFooterTest, TheHeaderShowsTheProfile) {
    Profile profile;
    profile.Name = "Mito";
    profile.Money = 1234567;
    profile.DiaToll = 1000;
    profile.DiaFree = 234;
    profile.CharaTicket = 1;
    SetProfile(profile);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    EXPECT_EQ(Text("Name"), "Mito");
    EXPECT_EQ(Text("Money"), "1,234,567");
    EXPECT_EQ(Text("Dia"), "1,234");
    auto* header = engine::FindObjectOfType<Selvora::Scripts::Ui::Header>();
    const engine::Color grey{0.75f, 0.75f, 0.75f, 1};
    for (int i = 0; i < 3; ++i) {
        auto* slot = header->transform().Find("HeaderBar/Tickets/TicketBase" + std::to_string(i));
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_EQ(slot->Find("Ticket")->GetComponent<ui::Image>()->color(), i < 1 ? engine::Color::white() : grey);
    }
    // Later answers redraw it.
    User().MoneyProperty().SetValueAndForceNotify(7);
    EXPECT_EQ(Text("Money"), "7");
}

// The current screen's tab is on and cannot be pressed; another tab plays Ok and moves.
TEST_F(HeaderFooterTest, TheFooterTabs) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_DressUp));
    EXPECT_TRUE(Tab("Clothes").isOn());
    EXPECT_FALSE(Tab("Clothes").interactable());
    EXPECT_TRUE(Tab("Home").interactable());
    EXPECT_FALSE(ui::EventSystem::current()->Tap(Tab("Clothes").gameObject()).reached() &&
                 SceneInfo::IsEqualScene(S::Selvora_Scenes_Home, GetEngine().Scenes().GetActiveScene()));
    audio_.Clear();
    const int before = arrivals_;
    EXPECT_TRUE(ui::EventSystem::current()->Tap(Tab("Home").gameObject()).reached());
    ASSERT_FALSE(audio_.Events().empty());
    EXPECT_EQ(audio_.Events().front().Clip, "se_ok");
    for (int i = 0; i < 200 && arrivals_ == before; ++i) RunFrames(1);
    EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_Home, GetEngine().Scenes().GetActiveScene()));
    EXPECT_TRUE(Tab("Home").isOn());
    EXPECT_FALSE(Tab("Home").interactable());

    // A screen without a tab: every tab can be pressed, none is on.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
    for (const char* name : {"Home", "Clothes", "Akiba", "Gacha", "Menu"}) {
        EXPECT_FALSE(Tab(name).isOn()) << name;
        EXPECT_TRUE(Tab(name).interactable()) << name;
    }
    auto* footer = engine::FindObjectOfType<Selvora::Scripts::Ui::Footer>();
    EXPECT_EQ(footer->ToggleDictionary().at(S::Selvora_Scenes_ShopCredit).Get(), &Tab("Menu"));
    EXPECT_EQ(footer->ToggleDictionary().size(), 5u);
}

// A scene's canvas draws beneath the bars: a scene graphic under a tab (a long list's last row)
// does not take the tab's tap.
TEST_F(HeaderFooterTest, TheFooterTakesItsTapsOverTheScenesOwnGraphics) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_DressUp));
    auto& root = engine::GameObject::Create("SceneContents");
    Layout::CameraCanvas(root, 0);
    Layout::Child(root, "Cover", {0, 0}, {1080, 1920}).AddComponent<ui::Image>();
    RunFrames(1);
    const ui::TapResult probe = ui::EventSystem::current()->Probe(Tab("Home").gameObject());
    EXPECT_TRUE(probe.reached()) << probe.Describe();
}

}  // namespace
}  // namespace Content::Shell
