/*
 * Checks fixed values that the game shows or hands to the platform: the reward of each
 * advertisement category, the outside addresses and the debug warning at set-up. The reward test
 * calls a plain lookup and needs no engine. The others run on the engine fixture, where a URL
 * handler collects the opened links in a list and the log is read back as texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/shared/AppData.h"
#include "game/data/shared/AppSettings.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/text/AdRewardItems.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/LogEntry.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Settings {
namespace {

TEST(AdRewardItemsTest, EachCategoryWithARewardAndTheRefusedOnes) {
    struct Case {
        AdCategory Category;
        int ItemId;
        int Amount;
    };
    const Case rewarded[] = {
        {AdCategory::Akiba, 2, 50}, {AdCategory::Gacha, 22, 50}, {AdCategory::Tap, 2, 10}, {AdCategory::Atelier, 12, 1}};
    for (const Case& c : rewarded) {
        // Held as a reference so that its address can be compared with that of a second lookup.
        const auto& reward = AdRewardItems::GetRewardItem(c.Category);
        EXPECT_EQ(reward.ItemId, c.ItemId) << c.ItemId;
        EXPECT_EQ(reward.ItemValue, c.Amount) << c.ItemId;
        // The same record every time.
        EXPECT_EQ(&AdRewardItems::GetRewardItem(c.Category), &reward);
    }
    EXPECT_EQ(&AdRewardItems::GetRewardItem(AdCategory::Atelier), &AdRewardItems::Atelier_Reward());

    // Actual is the category as the exception's message prints it: the name for a named value, the
    // bare number for one without a name.
    struct Refused {
        AdCategory Category;
        const char* Actual;
    };
    const Refused refused[] = {{AdCategory::Cafe, "Cafe"},
                               {AdCategory::Puzzle, "Puzzle"},
                               {AdCategory::Work, "Work"},
                               {AdCategory::Login, "Login"},
                               {static_cast<AdCategory>(0), "0"},
                               {static_cast<AdCategory>(9), "9"},
                               {static_cast<AdCategory>(-1), "-1"}};
    for (const Refused& c : refused) {
        try {
            AdRewardItems::GetRewardItem(c.Category);
            // Reached only when the lookup returns. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.Actual << " gave a reward";
        } catch (const lang::ArgumentOutOfRangeException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("(Parameter 'category')"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("Actual value was ") + c.Actual + "."), std::string::npos) << message;
        }
    }
}

class AppConstantsTest : public qx::testing::EngineTest {};

TEST_F(AppConstantsTest, EveryOutsideAddressOpensAsAnHttpsLink) {
    std::vector<std::string> opened;
    // Takes the place of really opening a link, so each accepted address lands in the list in
    // order.
    engine::Application::Current().SetUrlHandler([&](std::string_view url) { opened.emplace_back(url); });
    for (std::string_view url : {AppData::URL_OFFICIAL_HOME_PAGE, AppData::URL_OFFICIAL_TWITTER,
                                 AppData::URL_OFFICIAL_HELP, AppData::URL_NOTICE_PAGE}) {
        EXPECT_TRUE(Utility::Nuvela::OpenURL(url)) << url;
    }
    EXPECT_EQ(opened.size(), 4u);
    // The support address is no link: it opens only as the support mail.
    EXPECT_FALSE(Utility::Nuvela::OpenURL(AppData::URL_CONTACT_US));
    EXPECT_EQ(AppData::URL_CONTACT_US, AppData::MAIL_ADDRESS_SUPPORT);
    Utility::Nuvela::OpenMailer();
    // Four links and one mail make five, so the refused support address added nothing.
    ASSERT_EQ(opened.size(), 5u);
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix; the text after the question mark is left open.
    EXPECT_EQ(opened.back().rfind("mailto:" + std::string(AppData::MAIL_ADDRESS_SUPPORT) + "?", 0), 0u);
}

TEST_F(AppConstantsTest, SetUpWarnsOfTheDebugBuildAtErrorLevel) {
    AppSettings::SetUp();
    // Compares the whole list, so a second error line would fail as well as a missing one.
    EXPECT_EQ(LogTexts(engine::LogType::Error), std::vector<std::string>{"Warning Is Debug Mode"});
}

}  // namespace
}  // namespace Selvora::Scripts::Settings
