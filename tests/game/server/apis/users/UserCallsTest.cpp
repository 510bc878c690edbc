/*
 * Tests the user calls: login, download, take-over, day check and the rest. The first part runs
 * them through StandinCallTest, comparing posted forms and then the answers, with the server's
 * clock set by hand where the game day matters. Its calls share one server world, so an earlier
 * login, item use or take-over code shows in later answers. The second part wraps JSON members in
 * a success envelope with Body and builds the answers directly, to pin what absent, null and
 * wrongly typed values do.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/server/apis/users/User.h"
#include "game/server/response/LoginResponse.h"
#include "tests/game/data/users/RecordTest.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Users = Net::Apis::Users;
namespace Resp = Net::Response;
using Selvora::Scripts::Utility::Nuvela;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

using UserCallsTest = StandinCallTest;

TEST_F(UserCallsTest, EveryRequestPostsItsFieldsInOrder) {
    // The order is part of the check: token, user id, uid. Requests made with a base post these
    // first and their own fields after them.
    const std::vector<std::pair<std::string, std::string>> identity{
        {"onetime_token", "$token"}, {"user_id", "$id"}, {"uid", "$uid"}};
    // Works on a copy, so identity stays as it is and can serve every row of the table.
    auto with = [&](std::vector<std::pair<std::string, std::string>> own) {
        auto form = identity;
        form.insert(form.end(), own.begin(), own.end());
        return form;
    };
    // Missing values are treated in two ways: without a push token the fcm_token field is left
    // out, but a missing pass is posted as an empty text. Login posts its ids without a one-time
    // token, and does so even when they are "0" and "". The downloads share one path and differ in
    // model alone. Some forms turn the constructor's order round: the costume call takes character
    // 3, avatar 12 and posts the avatar first.
    ExpectForms({
        {"issue uid",
         Make<Users::IssueUidRequest>(std::string("device")),
         "api/users/issue_uid",
         {{"version", "$version"}, {"os", "Other"}, {"mode", "device"}}},
        {"add user",
         Make<Users::AddUserRequest>(std::string("新人"), 2, std::string("ja")),
         "api/users/add",
         {{"name", "新人"}, {"character_id", "2"}, {"version", "$version"}, {"os", "Other"}, {"lang", "ja"}}},
        {"login without a push token",
         [] { return std::make_unique<Users::LoginRequest>(Nuvela::SavedIds(), std::nullopt); },
         "api/users/login",
         {{"version", "$version"}, {"user_id", "$id"}, {"uid", "$uid"}}},
        {"login with a push token",
         [] { return std::make_unique<Users::LoginRequest>(Nuvela::SavedIds(), std::string("push-1")); },
         "api/users/login",
         {{"version", "$version"}, {"fcm_token", "push-1"}, {"user_id", "$id"}, {"uid", "$uid"}}},
        {"login with no stored identity",
         [] { return std::make_unique<Users::LoginRequest>(Net::Ids("0", ""), std::nullopt); },
         "api/users/login",
         {{"version", "$version"}, {"user_id", "0"}, {"uid", ""}}},
        {"take-over setting", WithBase<Users::TakeOverSettingRequest>(std::string("pw")),
         "api/users/takeover_setting", with({{"pass", "pw"}})},
        {"take-over",
         WithBase<Users::TakeOverRequest>(std::optional<std::string>("1234567890"),
                                          std::optional<std::string>("pw")),
         "api/users/takeover", with({{"code", "1234567890"}, {"pass", "pw"}, {"os", "Other"}})},
        {"take-over with a missing pass",
         WithBase<Users::TakeOverRequest>(std::optional<std::string>("1234567890"),
                                          std::optional<std::string>()),
         "api/users/takeover", with({{"code", "1234567890"}, {"pass", ""}, {"os", "Other"}})},
        {"full download", WithBase<Users::DownloadRequest>(), "api/users/download", with({{"model", "All"}})},
        {"characters", WithBase<Users::UserCharacterRequest>(), "api/users/download",
         with({{"model", "UserCharacters"}})},
        {"staff", WithBase<Users::UserStaffRequest>(), "api/users/download", with({{"model", "UserStaffs"}})},
        {"games", WithBase<Users::UserGameRequest>(), "api/users/download", with({{"model", "UserGames"}})},
        {"presents", WithBase<Users::UserPresentRequest>(), "api/users/download",
         with({{"model", "UserPresents"}})},
        {"costumes", WithBase<Users::UserProssessionAvatarRequest>(), "api/users/download",
         with({{"model", "UserProssessionAvatars"}})},
        {"name edit", WithBase<Users::NameEditRequest>(std::string("部長")), "api/users/name_edit",
         with({{"name", "部長"}})},
        {"change character", WithBase<Users::ChangeCharacterRequest>(3), "api/users/change_chara",
         with({{"character_id", "3"}})},
        {"costume of a character: avatar first", WithBase<Users::ChangeCharactersAvatarRequest>(3, 12),
         "api/user_characters/avatar", with({{"avatar_id", "12"}, {"character_id", "3"}})},
        {"favourite", WithBase<Users::UrgeSetRequest>(4), "api/users/urage_set",
         with({{"character_id", "4"}})},
        {"item use: value first", WithBase<Users::UseItemRequest>(5, 2), "api/users/use_item",
         with({{"value", "2"}, {"item_id", "5"}})},
        {"dia history", WithBase<Users::DiaHistoryRequest>(2), "api/users/dia_history",
         with({{"page", "2"}})},
        {"billing data", WithBase<Users::BillingDataRequest>(), "api/users/billing_data", identity},
        {"day check", WithBase<Users::CheckDateChangeRequest>(), "api/users/check_date_change", identity},
    });
}

// Three requests are built under different platforms, and their forms are made after the platform
// has changed again. If the system were looked up while making the form, all three would say
// "Other".
TEST_F(UserCallsTest, OsIsTakenWhenTheRequestIsBuilt) {
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    const Users::AddUserRequest onPhone("A", 1, "ja");
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::Android);
    const Users::TakeOverRequest onAndroid(Nuvela::RequestBase(), std::nullopt, std::nullopt);
    const Users::IssueUidRequest issued("m");
    // Going back to Other also restores the platform that the forms of the other test expect.
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::Other);
    // Index 3 is the fourth field, after name, character_id and version.
    EXPECT_EQ(onPhone.GetPostDictionary()[3].second, "iOS");
    // Three identity fields, then code and pass, put os at index 5.
    EXPECT_EQ(onAndroid.GetPostDictionary()[5], std::make_pair(std::string("os"), std::string("Android")));
    EXPECT_EQ(onAndroid.GetPostDictionary()[3].second, "") << "a missing code is the empty text";
    // This form has no identity, so os follows version directly, at index 1.
    EXPECT_EQ(issued.GetPostDictionary()[1].second, "Android");
}

// Every path of the group, answered by the stand-in and read whole.
TEST_F(UserCallsTest, EveryAnswerOfTheStandinIsReadWithoutAReadingError) {
    // The calls run in sequence against one world, and some depend on what was done before them.
    auto& user = Provided().User();
    ExpectReadWhole<Resp::UserResponse>(
        [&] { return user.IssueUidAsObservable(Users::IssueUidRequest("device")); });
    const auto added = ExpectReadWhole<Resp::UserAllResponse>(
        [&] { return user.AddUserAsObservable(Users::AddUserRequest("新人", 2, "ja")); });
    ASSERT_TRUE(added && added->UserData());
    EXPECT_EQ(added->UserData()->Name(), "新人");
    // A new user starts with the one character that was chosen.
    EXPECT_EQ(added->UserCharacterData()->UserCharacters()->size(), 1u);

    const auto login = ExpectReadWhole<Net::LoginResponse>(
        [&] { return user.LoginAsObservable(Users::LoginRequest(Nuvela::SavedIds(), std::string("push"))); });
    ASSERT_TRUE(login);
    // Tested before any present is taken, so the box must hold something.
    EXPECT_FALSE(login->UserPresents.empty());
    ASSERT_EQ(login->UserLoginBonus.size(), 1u) << "the sample's first campaign never ends";
    EXPECT_TRUE(login->UserLoginBonus[0].IsReadCompleted());
    ExpectReadWhole<Resp::UserAllResponse>(
        [&] { return user.DownloadAsObservable(Users::DownloadRequest(Base())); });
    ExpectReadWhole<Resp::UserResponse>(
        [&] { return user.NameEditAsObservable(Users::NameEditRequest(Base(), "部長二号")); });
    ExpectReadWhole<Resp::ChangeCharacterResponse>(
        [&] { return user.ChangeCharaAsObservable(Users::ChangeCharacterRequest(Base(), 2)); });
    // This call answers with the envelope alone, so there is no collection to look at.
    ExpectReadWhole<Net::StringResponse>([&] {
        return user.ChangeCharactersAvatarAsObservable(Users::ChangeCharactersAvatarRequest(Base(), 2, 61));
    });
    ExpectReadWhole<Resp::UserCharacterResponse>(
        [&] { return user.DownloadUserCharacterAsObservable(Users::UserCharacterRequest(Base())); });
    ExpectReadWhole<Resp::UserStaffResponse>(
        [&] { return user.DownloadUserStaffAsObservable(Users::UserStaffRequest(Base())); });
    ExpectReadWhole<Resp::UserGameResponse>(
        [&] { return user.DownloadUserGameAsObservable(Users::UserGameRequest(Base())); });
    ExpectReadWhole<Resp::UserPresentResponse>(
        [&] { return user.DownloadUserPresentAsObservable(Users::UserPresentRequest(Base())); });
    ExpectReadWhole<Resp::UserProssessionAvatarResponse>([&] {
        return user.DownloadUserProssessionAvatarAsObservable(Users::UserProssessionAvatarRequest(Base()));
    });
    ExpectReadWhole<Resp::UserResponse>(
        [&] { return user.UrgeSetAsObservable(Users::UrgeSetRequest(Base(), 3)); });
    const auto used = ExpectReadWhole<Resp::UserItemResponse>(
        [&] { return user.UseItemAsObservable(Users::UseItemRequest(Base(), 1, 1)); });
    ASSERT_TRUE(used);
    // Using one of the 4 leaves 3. The check takes the first row, so it relies on item 1 leading
    // the list.
    EXPECT_EQ(used->UserItemData()->UserItems()->at(0).Value(), 3) << "the sample holds 4 of item 1";
    // The code has to be issued here first, because the take-over below sends this very code back.
    const auto setting = ExpectReadWhole<Resp::TakeOverSettingResponse>(
        [&] { return user.TakeOverSettingAsObservable(Users::TakeOverSettingRequest(Base(), "pw")); });
    // The code is optional in the answer; without this stop the next call would be made with none.
    ASSERT_TRUE(setting && setting->TakeoverCode());
    const auto takenOver = ExpectReadWhole<Resp::TakeOverResponse>([&] {
        return user.TakeOverAsObservable(Users::TakeOverRequest(Base(), setting->TakeoverCode(), "pw"));
    });
    ASSERT_TRUE(takenOver && takenOver->TakeOverData());
    // The code leads back to the user who asked for it, so the id is the sample's own.
    EXPECT_EQ(takenOver->TakeOverData()->ID(), SampleId);
    // The token in the answer is compared with one issued here for the same id, so issuing must
    // give the same token for the same user.
    EXPECT_EQ(takenOver->TakeOverData()->OneTimeToken(), Server().IssueTokenFor(SampleId));
    ExpectReadWhole<Resp::CheckDateChangeResponse>(
        [&] { return user.CheckDateChangeAsObservable(Users::CheckDateChangeRequest(Base())); });
    ExpectReadWhole<Resp::UserDiaHistoryResponse>(
        [&] { return user.DiaHistoryAsObservable(Users::DiaHistoryRequest(Base(), 1)); });
    const auto billing = ExpectReadWhole<Resp::UserBillingDataResponse>(
        [&] { return user.BillingDataAsObservable(Users::BillingDataRequest(Base())); });
    ASSERT_TRUE(billing);
    EXPECT_EQ(billing->UserMonthlyPrice(), 0);
}

TEST_F(UserCallsTest, TheDayCheckAsksForANewLoginOnceTheGameDayHasTurnedAtFiveInJapan) {
    // 2024-01-02 04:30 in Japan: still the game day of 2024-01-01.
    Server().WithWorld([](qx::standin::World& world) { world.utcNowSeconds = 1704137400; });
    auto& user = Provided().User();
    // Asks the server anew at each use, so the result follows the clock as it stands at that
    // moment.
    auto check = [&] {
        return ExpectReadWhole<Resp::CheckDateChangeResponse>(
                   [&] { return user.CheckDateChangeAsObservable(Users::CheckDateChangeRequest(Base())); })
            ->LoginFlg();
    };
    // Without a login on record the check asks for one, whatever the hour.
    EXPECT_TRUE(check()) << "no login yet";
    // This login falls in the game day of 1 January, although the calendar in Japan already says 2
    // January.
    ExpectReadWhole<Net::LoginResponse>(
        [&] { return user.LoginAsObservable(Users::LoginRequest(Nuvela::SavedIds(), std::nullopt)); });
    EXPECT_FALSE(check());
    // 04:30 plus 29 minutes is 04:59, one minute before the turn.
    Server().WithWorld([](qx::standin::World& world) { world.utcNowSeconds += 29 * 60; });
    EXPECT_FALSE(check()) << "04:59 the same game day";
    // One more minute reaches 05:00 exactly, and the turn includes that moment.
    Server().WithWorld([](qx::standin::World& world) { world.utcNowSeconds += 60; });
    EXPECT_TRUE(check()) << "05:00 the next game day";
}

TEST_F(UserCallsTest, TheLoginBonusCountsOneDayAJapanDateAndDistributionsComeOnceSet) {
    // 2024-03-10 09:00 in Japan: the never-ending campaign 1 and campaign 3 (March) run.
    Server().WithWorld([](qx::standin::World& world) { world.utcNowSeconds = 1710028800; });
    auto& user = Provided().User();
    // Logs in without a push token and gives back the whole answer, so that several logins can be
    // compared.
    auto login = [&] {
        return ExpectReadWhole<Net::LoginResponse>(
            [&] { return user.LoginAsObservable(Users::LoginRequest(Nuvela::SavedIds(), std::nullopt)); });
    };
    using Row = std::array<std::int32_t, 3>;
    // Reduces each bonus to campaign id, bonus item id and count, so that whole lists can be
    // compared in one step, order included.
    auto rows = [](const Net::LoginResponse& answer) {
        std::vector<Row> found;
        for (const auto& b : answer.UserLoginBonus) found.push_back({b.LoginBonusID, b.LoginBonusItemID, b.LoginCount});
        return found;
    };
    const auto first = login();
    ASSERT_TRUE(first);
    // On the first day both campaigns stand at count 0, with their first items, 1 and 15.
    EXPECT_EQ(rows(*first), (std::vector<Row>{{1, 1, 0}, {3, 15, 0}}));
    EXPECT_TRUE(first->Distributions().empty());
    // Counted after the first login, which has already had its chance to give presents, so later
    // differences come from later logins.
    const std::size_t presents = first->UserPresents.size();
    // The clock has not moved, so this is a second login on the same day.
    const auto again = login();
    ASSERT_TRUE(again);
    EXPECT_EQ(rows(*again), rows(*first)) << "the same day counts once";
    EXPECT_EQ(again->UserPresents.size(), presents) << "and gives once";

    // 86400 seconds are one full day: it is now 09:00 on 11 March in Japan. The distributions are
    // set in the same step, so the empty list checked above and the filled one below differ by
    // this change.
    Server().WithWorld([](qx::standin::World& world) {
        world.utcNowSeconds += 86400;
        world.distributions = boost::json::array{
            boost::json::object{{"ID", 7}, {"Title", "お詫び"}, {"Contents", "本文"}},
            boost::json::object{{"ID", 8}, {"Title", "記念"}, {"Contents", nullptr}}};
        // Each row belongs to a distribution by its PresentID: rows 1 and 3 go with 7, row 2 with
        // 8. The list is not grouped, which lets the index check below show that its order is
        // kept.
        world.distributionItems = boost::json::array{
            boost::json::object{{"ID", 1}, {"PresentID", 7}, {"ItemID", 2}, {"StaffID", 0}, {"AvatarID", 0},
                                {"StillVoiceID", 0}, {"Value", 100}},
            boost::json::object{{"ID", 2}, {"PresentID", 8}, {"ItemID", 0}, {"StaffID", 3}, {"AvatarID", 0},
                                {"StillVoiceID", 0}, {"Value", 1}},
            boost::json::object{{"ID", 3}, {"PresentID", 7}, {"ItemID", 22}, {"StaffID", 0}, {"AvatarID", 0},
                                {"StillVoiceID", 0}, {"Value", 5}}};
    });
    const auto nextDay = login();
    ASSERT_TRUE(nextDay);
    // Both campaigns move on by one: the items go from 1 to 2 and from 15 to 16, the counts from 0
    // to 1.
    EXPECT_EQ(rows(*nextDay), (std::vector<Row>{{1, 2, 1}, {3, 16, 1}}));
    // Two campaigns give two presents. The two distributions travel in lists of their own and do
    // not raise this count.
    EXPECT_EQ(nextDay->UserPresents.size(), presents + 2) << "each running campaign's day arrives as a present";
    ASSERT_EQ(nextDay->Distributions().size(), 2u);
    EXPECT_EQ(nextDay->Distributions()[1].ID(), 8);
    // A null text is kept apart from an empty one: the optional has no value.
    EXPECT_FALSE(nextDay->Distributions()[1].Contents().has_value());
    ASSERT_EQ(nextDay->DistributionItems().size(), 3u);
    EXPECT_EQ(nextDay->DistributionItems()[2].ItemID(), 22);
}

TEST_F(UserCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    auto& manager = NuvelaData::UserDataManager();
    // Puts three parts of the download into the shared manager; two of them, items and characters,
    // are what held looks at.
    auto store = [&manager](const Resp::UserAllResponse& answer) {
        NuvelaExtensions::SetUserData(manager, answer.UserData());
        manager.SetUserItemData(answer.UserItemData());
        manager.SetUserCharacterData(answer.UserCharacterData());
    };
    const auto first = ExpectReadWhole<Resp::UserAllResponse>(
        [&] { return Provided().User().DownloadAsObservable(Users::DownloadRequest(Base())); });
    ASSERT_TRUE(first);
    store(*first);
    // Each pointer is tested before use, from left to right. Both counts must be exact, 51 items
    // and 6 characters, so an emptied or partly replaced collection is noticed.
    auto held = [&manager] {
        return manager.UserItemData() && manager.UserItemData()->UserItems() &&
               manager.UserItemData()->UserItems()->size() == 51u && manager.UserCharacterData() &&
               manager.UserCharacterData()->UserCharacters()->size() == 6u;
    };
    ExpectMalformedEndsSilently<Resp::UserAllResponse>(
        "api/users/download",
        [&] { return Provided().User().DownloadAsObservable(Users::DownloadRequest(Base())); }, "UserItems",
        store, held);
}

// The last argument says whether the call is expected to be indicated. It is true for all calls
// here but the day check at the end.
TEST_F(UserCallsTest, OnlyTheDayCheckIsQuiet) {
    auto& user = Provided().User();
    ExpectIndicated("api/users/issue_uid", user.IssueUidAsObservable(Users::IssueUidRequest("m")), true);
    ExpectIndicated("api/users/add", user.AddUserAsObservable(Users::AddUserRequest("A", 1, "ja")), true);
    ExpectIndicated("api/users/login",
                    user.LoginAsObservable(Users::LoginRequest(Nuvela::SavedIds(), std::nullopt)), true);
    ExpectIndicated("api/users/takeover_setting",
                    user.TakeOverSettingAsObservable(Users::TakeOverSettingRequest(Base(), "pw")), true);
    ExpectIndicated("api/users/takeover",
                    user.TakeOverAsObservable(Users::TakeOverRequest(Base(), "1", "pw")), true);
    ExpectIndicated("api/users/download", user.DownloadAsObservable(Users::DownloadRequest(Base())), true);
    ExpectIndicated("api/users/name_edit", user.NameEditAsObservable(Users::NameEditRequest(Base(), "B")),
                    true);
    ExpectIndicated("api/users/change_chara",
                    user.ChangeCharaAsObservable(Users::ChangeCharacterRequest(Base(), 1)), true);
    ExpectIndicated(
        "api/user_characters/avatar",
        user.ChangeCharactersAvatarAsObservable(Users::ChangeCharactersAvatarRequest(Base(), 1, 1)), true);
    ExpectIndicated("api/users/urage_set", user.UrgeSetAsObservable(Users::UrgeSetRequest(Base(), 1)), true);
    ExpectIndicated("api/users/use_item", user.UseItemAsObservable(Users::UseItemRequest(Base(), 1, 1)),
                    true);
    ExpectIndicated("api/users/dia_history", user.DiaHistoryAsObservable(Users::DiaHistoryRequest(Base(), 1)),
                    true);
    ExpectIndicated("api/users/billing_data", user.BillingDataAsObservable(Users::BillingDataRequest(Base())),
                    true);
    // The one false: the day check must run without being indicated.
    ExpectIndicated("api/users/check_date_change",
                    user.CheckDateChangeAsObservable(Users::CheckDateChangeRequest(Base())), false);
}

}  // namespace
}  // namespace qx::testing

// ---- What the answers read, from answer texts.
namespace Selvora::VxModule::Network::Response {
namespace {

// A success result that the answers below share, written as a member without outer braces so that
// others can follow it.
constexpr const char* Envelope = R"("Result":{"Status":"Success","Message":"","Code":"200"})";

// Takes members without outer braces. The comma is added when there are members to separate; for
// an empty text the result is an object with the envelope alone, still valid JSON.
std::string Body(const std::string& members) {
    return "{" + std::string(Envelope) + (members.empty() ? "" : "," + members) + "}";
}

class UserAnswersTest : public Testing::RecordTest {};

TEST_F(UserAnswersTest, LoginListsAreEmptyWhenAbsentOrNullAndFailOnlyWhenNoList) {
    // Covers two ways of having no list at once: Distributions is null, the other three keys are
    // missing.
    const LoginResponse bare(Body(R"("Distributions":null)"));
    EXPECT_TRUE(bare.UserPresents.empty()) << "no phantom present";
    EXPECT_TRUE(bare.UserLoginBonus.empty()) << "no phantom login bonus";
    EXPECT_TRUE(bare.Distributions().empty());
    EXPECT_TRUE(bare.DistributionItems().empty());
    EXPECT_TRUE(LoginResponse(Body(R"("UserPresents":null,"UserLoginBonus":null)")).UserPresents.empty());

    // Rows leave out members on purpose: the second present has no ItemID, the second bonus no
    // LoginBonusItemID.
    const LoginResponse full(Body(
        R"("UserPresents":[{"ID":7,"ItemID":3,"Value":2,"ReceiptDays":""},{"ID":8,"StaffID":4,"Value":1,"ReceiptDays":"2024-01-02 03:04:05"}],
           "UserLoginBonus":[{"LoginBonusID":1,"LoginBonusItemID":9,"LoginCount":3},{"LoginBonusID":2,"LoginCount":4}],
           "Distributions":[{"ID":5,"Title":"t","Contents":"c"}],"DistributionItems":[{"ID":1,"PresentID":7,"ItemID":3,"StaffID":0,"AvatarID":0,"StillVoiceID":0,"Value":2}])"));
    ASSERT_EQ(full.UserPresents.size(), 2u);
    // An empty receipt date is read as the smallest DateTime, which marks it apart from the real
    // date in the second row.
    EXPECT_EQ(full.UserPresents[0].ReceiptDays(), lang::DateTime::MinValue());
    EXPECT_EQ(full.UserPresents[1].StaffID(), 4);
    ASSERT_EQ(full.UserLoginBonus.size(), 2u);
    EXPECT_EQ(full.UserLoginBonus[0].LoginCount, 3);
    // A bonus row without "LoginBonusItemID" keeps its id; the rest stays 0, logged.
    EXPECT_EQ(full.UserLoginBonus[1].LoginBonusID, 2);
    EXPECT_EQ(full.UserLoginBonus[1].LoginBonusItemID, 0);
    // The text does hold a count of 4. It is lost because the missing LoginBonusItemID is read
    // before it and ends the reading of that row.
    EXPECT_EQ(full.UserLoginBonus[1].LoginCount, 0);
    // The failure stays with its row: the first bonus is intact and the answer is built.
    EXPECT_FALSE(full.UserLoginBonus[1].IsReadCompleted());
    EXPECT_EQ(full.Distributions().size(), 1u);
    EXPECT_EQ(full.DistributionItems().size(), 1u);

    // A text, an object and a number each stand where a list belongs. Here the whole answer is
    // refused, in contrast to a faulty row inside a proper list.
    for (const char* wrong :
         {R"("UserPresents":"x")", R"("UserLoginBonus":{"LoginBonusID":1})", R"("Distributions":3)"})
        EXPECT_ANY_THROW(LoginResponse{Body(wrong)}) << wrong;
}

// Single values: present, absent, null and of another type.
struct SingleCase {
    // The JSON members that Body wraps in the envelope.
    const char* members;
    // False means that building the answer must throw; value is then not looked at.
    bool built;
    int value;  // the value read when built
};

// The price is required: absent and null throw, where other numbers would fall back to 0. A posted
// 0 is a true value and is accepted. 4294967296 is 2 to the power of 32; cut to 32 bits it would
// turn into 0, so it has to be refused. 12.5 and "1200" are not converted either.
TEST_F(UserAnswersTest, MonthlyPriceIsReadWithoutAPresenceTest) {
    for (const SingleCase& c : std::vector<SingleCase>{{R"("UserMonthlyPrice":1200)", true, 1200},
                                                       {R"("UserMonthlyPrice":0)", true, 0},
                                                       {"", false, 0},
                                                       {R"("UserMonthlyPrice":null)", false, 0},
                                                       {R"("UserMonthlyPrice":"1200")", false, 0},
                                                       {R"("UserMonthlyPrice":12.5)", false, 0},
                                                       {R"("UserMonthlyPrice":4294967296)", false, 0}}) {
        // Names the members in the output of a failure, since all the cases share the same lines.
        SCOPED_TRACE(c.members);
        if (c.built) {
            EXPECT_EQ(UserBillingDataResponse(Body(c.members)).UserMonthlyPrice(), c.value);
        } else {
            // The braces make this the construction of an object, which is where the throw must
            // occur.
            EXPECT_ANY_THROW(UserBillingDataResponse{Body(c.members)});
        }
    }
}

// LoginFlg is required and must be a real JSON truth value: 1 and "true" throw, as do null and a
// missing key. The two lists are optional, and their absence shows as a null pointer, so callers
// must test it before use.
TEST_F(UserAnswersTest, DayCheckListsAreAbsentNotEmptyWithoutTheirKeys) {
    for (const SingleCase& c : std::vector<SingleCase>{{R"("LoginFlg":true)", true, 1},
                                                       {R"("LoginFlg":false)", true, 0},
                                                       {"", false, 0},
                                                       {R"("LoginFlg":null)", false, 0},
                                                       {R"("LoginFlg":"true")", false, 0},
                                                       {R"("LoginFlg":1)", false, 0}}) {
        SCOPED_TRACE(c.members);
        if (c.built) {
            const CheckDateChangeResponse check(Body(c.members));
            // The table holds numbers, so 1 stands for true and 0 for false.
            EXPECT_EQ(check.LoginFlg(), c.value == 1);
            EXPECT_EQ(check.BannerData(), nullptr);
            EXPECT_EQ(check.GachaData(), nullptr);
        } else {
            EXPECT_ANY_THROW(CheckDateChangeResponse{Body(c.members)});
        }
    }
    // An empty list and a null are told apart: [] gives a collection without rows, null gives no
    // collection at all.
    const CheckDateChangeResponse lists(Body(R"("Banners":[],"Gachas":null,"LoginFlg":false)"));
    ASSERT_NE(lists.BannerData(), nullptr);
    EXPECT_TRUE(lists.BannerData()->Banners()->empty());
    EXPECT_EQ(lists.GachaData(), nullptr);
}

TEST_F(UserAnswersTest, TakeOverAnswers) {
    // The code is a text and stays one. Null and a missing key both give no value, but the bare
    // number 123 is an error, not converted to "123".
    EXPECT_EQ(TakeOverSettingResponse(Body(R"("TakeoverCode":"123")")).TakeoverCode(), "123");
    EXPECT_FALSE(TakeOverSettingResponse(Body(R"("TakeoverCode":null)")).TakeoverCode());
    EXPECT_FALSE(TakeOverSettingResponse(Body("")).TakeoverCode());
    EXPECT_ANY_THROW(TakeOverSettingResponse{Body(R"("TakeoverCode":123)")});

    // The new identity is taken from the TakeOver object: the id is 9, not the 1 of the User
    // member beside it. In the text the token's key is spelled OnetimeToken.
    const TakeOverResponse taken(
        Body(R"("TakeOver":{"ID":9,"Uid":"u9","OnetimeToken":"t9"},"User":{"ID":1})"));
    ASSERT_TRUE(taken.TakeOverData());
    EXPECT_EQ(taken.TakeOverData()->ID(), 9);
    EXPECT_EQ(taken.TakeOverData()->OneTimeToken(), "t9");
    // A null TakeOver gives an answer without data, and building it does not throw. Success of the
    // envelope alone therefore does not promise an identity; test TakeOverData first.
    const TakeOverResponse none(Body(R"("TakeOver":null)"));
    EXPECT_FALSE(none.TakeOverData());
    EXPECT_TRUE(none.IsSuccess()) << "the envelope is still read";
}

TEST_F(UserAnswersTest, CollectionsAreEmptyWhenAbsentOrNullAndNeverFailTheAnswer) {
    const UserAllResponse all(Body(R"("UserItems":null,"UserCharacters":[{"CharacterID":1}])"));
    // The key is absent, yet the pointer is set and the collection is empty; the null UserItems
    // below ends the same way.
    ASSERT_TRUE(all.UserCharacterAvatarData()->UserCharacterAvatars());
    EXPECT_TRUE(all.UserCharacterAvatarData()->UserCharacterAvatars()->empty());
    EXPECT_TRUE(all.UserItemData()->UserItems()->empty());
    EXPECT_EQ(all.UserCharacterData()->UserCharacters()->size(), 1u);

    // The text "x" spoils the character collection alone. The answer is built and its items are
    // read, whereas a login answer with a wrong list throws. Test IsReadCompleted to tell a failed
    // collection from an empty one.
    const ChangeCharacterResponse wrong(Body(R"("UserCharacters":"x","UserItems":[{"ItemID":1,"Value":2}])"));
    EXPECT_FALSE(wrong.UserCharacterData()->IsReadCompleted()) << "no list, logged";
    EXPECT_EQ(wrong.UserItemData()->UserItems()->size(), 1u);

    // The history comes as one Page object with its own lower-case keys. An empty data list does
    // not disturb the page numbers.
    const UserDiaHistoryResponse page(Body(R"("Page":{"current_page":2,"last_page":3,"data":[]})"));
    EXPECT_EQ(page.UserDiaHistoryData().CurrentPage, 2);
    EXPECT_EQ(page.UserDiaHistoryData().LastPage, 3);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
