/*
 * Tests the Nuvela helpers through what they read (preferences, master rows, the language table,
 * the application object) and what they leave behind (log lines and opened links). The fixture
 * loads seven character rows before each test and puts its own handler in the place where links
 * are opened, so a link ends in opened_ and can be compared as text. Tests write the stored values
 * first and call the helper afterwards, because the values are read at the call. The wait flag is
 * shared between callers, so its test relies on finding it false.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/utility/Nuvela.h"
#include "game/data/utility/NuvelaEvent.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/AppData.h"
#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::Scripts::Utility {
namespace {

namespace Users = VxModule::Database::Users;
using Settings::PrefKey;

// Undoes percent escapes byte by byte, so a multi-byte character comes back whole from its several
// escapes: "%0A-" gives a newline and a dash. A percent sign with fewer than two characters after
// it is kept as it is, and two that do not start with a hex digit make std::stoi throw.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own increment then passes the percent sign.
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

class NuvelaTest : public Testing::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Rows 1 to 5 are the characters with voices. Row 6 has a spell but no voices, and row 7
        // has no spell, which gives the two ways to end without a file name.
        SetMaster({{"Characters",
                    {R"({"ID":1,"Spell":"mito"})", R"({"ID":2,"Spell":"dori"})", R"({"ID":3,"Spell":"pel"})",
                     R"({"ID":4,"Spell":"lina"})", R"({"ID":5,"Spell":"rumo"})", R"({"ID":6,"Spell":"new"})",
                     R"({"ID":7})"}}});
        // The handler captures the fixture, so it must not be called once the test object is gone.
        GetEngine().App().SetUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
    }

    // The id must be one of the loaded rows, as the result is dereferenced unchecked. Look the row
    // up again after another SetMaster instead of keeping the reference.
    const VxModule::Database::Character& Character(std::int32_t id) {
        return *NuvelaData::MasterCharacterData(id);
    }

    std::vector<std::string> opened_;
};

TEST_F(NuvelaTest, RequestBaseReadsTheStoredIdentityAtEachCall) {
    // With nothing stored the numeric id becomes the text "0", while the uid and the token are
    // empty.
    const auto before = Nuvela::RequestBase();
    EXPECT_EQ(before.Ids->Id(), "0");
    EXPECT_EQ(before.Ids->Uid(), "");
    EXPECT_EQ(before.OneTimeToken->Token, "");
    EXPECT_EQ(before.RetryCount, 5);

    engine::PlayerPrefs::SetInt(PrefKey::UserId, 42);
    engine::PlayerPrefs::SetString(PrefKey::UserUid, "uid-42");
    engine::PlayerPrefs::SetString(PrefKey::UserToken, "token-1");
    const auto first = Nuvela::RequestBase();
    EXPECT_EQ(first.Ids->Id(), "42");
    EXPECT_EQ(first.Ids->Uid(), "uid-42");
    EXPECT_EQ(first.OneTimeToken->Token, "token-1");

    // Merging user data also replaces the token that the next request takes, here token-1 by
    // token-2.
    NuvelaExtensions::SetUserData(User(), Users::UserData(Parse(R"({"ID":42,"Uid":"uid-42","Name":"n",
        "CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,
        "OnetimeToken":"token-2","TutorialFlg":99})")));
    const auto second = Nuvela::RequestBase();
    EXPECT_EQ(second.OneTimeToken->Token, "token-2");
    // A request keeps the token it was built with, so one made before the change still carries the
    // old one.
    EXPECT_EQ(first.OneTimeToken->Token, "token-1");
    EXPECT_EQ(second.GetPostDictionary(),
              (VxModule::Network::RequestBase::PostDictionary{
                  {"onetime_token", "token-2"}, {"user_id", "42"}, {"uid", "uid-42"}}));
}

// A name is the character's spell as folder, then a voice code of that character, then a
// three-digit number that belongs to the line spoken: character 1 with Title_Nuvela gives mito,
// smto and 017.
TEST_F(NuvelaTest, VoiceFileNames) {
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Title_Nuvela, &Character(1)),
              "mito/common_common_smto_017");
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Cosbase_Wellcome, &Character(3)),
              "pel/common_common_pwln_001");
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::DressUp_Question_2, &Character(5)),
              "rumo/common_common_tbrm_023");
    EXPECT_TRUE(LogContains("mito/common_common_smto_017"));

    // A character row without a spell takes its master row's.
    const auto bare = ReadRow<VxModule::Database::Character>(R"({"ID":2,"SelectablePeriod":0})");
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Shop_ThankYou, &bare),
              "dori/common_common_drmo_016");
}

// Without a character one of the five is drawn at each call. If the draw is even, 200 calls miss
// one of them with a chance of about 2 in 10^19, so the test is steady in practice. Comparing
// whole sets also shows that row 6, which has a spell, is not drawn.
TEST_F(NuvelaTest, AVoiceOfNoCharacterIsOneOfTheFive) {
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i)
        names.insert(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Shop_ThankYou, nullptr));
    EXPECT_EQ(names, (std::set<std::string>{"mito/common_common_smto_016", "dori/common_common_drmo_016",
                                            "pel/common_common_pwln_016", "lina/common_common_kwli_016",
                                            "rumo/common_common_tbrm_016"}));
}

TEST_F(NuvelaTest, AVoiceOutsideTheFiveIsNone) {
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Title_Nuvela, &Character(6)), "");
    EXPECT_TRUE(LogContains("Nuvela.VoiceSe: no voices of character 6"));
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Title_Nuvela, &Character(7)), "");

    // Character 7's spell is missing; a featured one without a spell anywhere is none too.
    SetMaster({{"Characters", {R"({"ID":2})"}}});
    // Character 2 is among the five, so this passes the check that stopped character 6 and fails
    // at the spell, with a log line of its own.
    EXPECT_EQ(Nuvela::VoiceSe::FileName(Nuvela::VoiceSe::Code::Title_Nuvela, &Character(2)), "");
    EXPECT_TRUE(LogContains("Nuvela.VoiceSe: character 2 has no spell"));
}

TEST_F(NuvelaTest, TheSupportMail) {
    // The title holds multi-byte text, spaces and an ampersand, none of which may stand unescaped
    // in a mail link's subject.
    scenario::LanguageManager::Current().LoadTable(
        R"({"Languages":["Japanese"],"Texts":{"GameTitle":{"Japanese":"コスプレ部 & Co"}}})");
    engine::PlayerPrefs::SetString(PrefKey::UserUid, "uid-42");
    GetEngine().App().SetDeviceModel("Phone 9");
    GetEngine().App().SetOperatingSystem("Mobile OS 14");
    GetEngine().App().SetSystemLanguage("Japanese");

    Nuvela::OpenMailer();

    ASSERT_EQ(opened_.size(), 1u);
    const std::string& link = opened_[0];
    const std::string head = "mailto:" + std::string(Settings::AppData::MAIL_ADDRESS_SUPPORT) + "?subject=";
    // The link has to begin with the head, since the subject is cut out by the head's length
    // below.
    ASSERT_EQ(link.rfind(head, 0), 0u) << link;
    const std::size_t bodyAt = link.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    const std::string subject = link.substr(head.size(), bodyAt - head.size());
    // 6 is the length of "&body=".
    const std::string body = link.substr(bodyAt + 6);

    // Both parts are encoded whole: nothing but unreserved characters and escapes remain.
    for (const std::string& part : {subject, body}) {
        EXPECT_EQ(
            part.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos)
            << part;
    }
    EXPECT_EQ(Unescape(subject), Settings::AppData::APP_NAME_FULL());
    EXPECT_EQ(Unescape(body), "\n\n" + std::string(72, '-') +
                                  "\n\n"
                                  "UserID   : uid-42\n"
                                  "Device   : Phone 9\n"
                                  "OS       : Mobile OS 14\n"
                                  "Ver      : 1.0.0\n"
                                  "Language : Japanese\n");
    // Dashes are unreserved and stay as they are, so the two escaped newlines are followed
    // directly by the rule of dashes.
    EXPECT_NE(body.find("%0A%0A------"), std::string::npos);
}

TEST_F(NuvelaTest, OnlyHttpsLinksAreOpened) {
    // The scheme is matched without regard to case, a host is required, and a space anywhere in
    // the address refuses it.
    const std::pair<const char*, bool> cases[] = {
        {"https://news.example.com/page?id=1", true},
        {"HTTPS://Example.com", true},
        {"http://example.com", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"ftp://example.com", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        // Emptied for each case, so the count below is that of this address alone.
        opened_.clear();
        EXPECT_EQ(Nuvela::OpenURL(url), opens) << url;
        EXPECT_EQ(opened_.size(), opens ? 1u : 0u) << url;
    }
    // The loop has already logged refusals, one of them for the same host; clearing leaves the
    // line of the next call.
    ClearLog();
    Nuvela::OpenURL("http://example.com/secret?token=abc");
    EXPECT_TRUE(LogContains("Nuvela: only https links are opened; refused http://example.com"));
    EXPECT_FALSE(LogContains("token=abc"));
}

TEST_F(NuvelaTest, CharacterNamesByTheirKeys) {
    scenario::LanguageManager::Current().LoadTable(
        R"({"Languages":["Japanese"],"Texts":{"pelwin":{"Japanese":"ぺるうぃん"},"sorane_mito":{"Japanese":"みと"}}})");
    EXPECT_EQ(Nuvela::CharacterName(Nuvela::Character::pelwin), "ぺるうぃん");
    EXPECT_EQ(Nuvela::CharacterName(Nuvela::Character::sorane_mito), "みと");
    // A value without a text key of its own comes out as its number.
    EXPECT_EQ(Nuvela::CharacterName(static_cast<Nuvela::Character>(9)), "9");
}

TEST_F(NuvelaTest, WaitEventIsOneSharedFlag) {
    rx::ReactiveProperty<bool>& wait = NuvelaEvent::WaitEvent();
    EXPECT_EQ(&wait, &NuvelaEvent::WaitEvent());
    EXPECT_FALSE(wait.Value());
    std::vector<bool> seen;
    auto s = wait.Subscribe([&](bool v) { seen.push_back(v); });
    wait.SetValueAndForceNotify(true);
    wait.SetValueAndForceNotify(true);
    wait.SetValue(false);
    // Subscribing delivers the current false at once, the two forced writes deliver true twice
    // although the second changes nothing, and the plain write delivers the change to false. That
    // last write also leaves the shared flag as the test found it.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false}));
}

}  // namespace
}  // namespace Selvora::Scripts::Utility
