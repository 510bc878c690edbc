/*
 * Answers the ad-video calls and keeps, per player and ad category, when the next video may play.
 * CheckPlay tells whether a category's wait is over; Play, WorkComplete and PuzzleDoubleUp record
 * the view through Watched and grant what the video gives: a present, finished work or a repeated
 * battle reward. The waits lie in the account's "UserAds" rows, which SetNextPlay can also move
 * directly. AddAds and AddAdsFormShapes register the same four paths, one with handlers, the other
 * with the expected form fields.
 */
#include "tools/standin/routes/Ads.h"

#include "tools/standin/routes/LoginBonus.h"
#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

constexpr std::int64_t kCategories = 8;  // Akiba 1 ... Tap 8
constexpr std::int64_t kWork = 4;
constexpr std::int64_t kPuzzle = 3;
constexpr std::int64_t kLogin = 5;
constexpr std::int64_t kNextPlaySeconds = 3600;
// What a watched video gives, as a present: one of the 22nd master item (item 22 of the sample).
constexpr std::int64_t kRewardItemPlace = 22;

// The category's view counted: played now, the next one an hour later.
void Watched(World& world, Account& account, std::int64_t category) {
    // A category's existing row is overwritten, and one is added only when FindRow gives null. The
    // pointer is taken from back() after push_back, because growing the array can move its
    // elements.
    boost::json::array& ads = Rows(account, "UserAds");
    boost::json::object* row = FindRow(ads, "AdSettingID", category);
    if (row == nullptr) {
        ads.push_back(boost::json::object{{"AdSettingID", category}});
        row = &ads.back().as_object();
    }
    (*row)["StartDays"] = JapanTimeText(world);
    (*row)["NextPlayDays"] = JapanTimeText(world, kNextPlaySeconds);
}

std::optional<std::int64_t> Category(const Request& request) {
    // An absent field and a number outside 1 to 8 both give nullopt, so callers have one case to
    // refuse: 0 and 9 fail, 8 passes.
    const std::optional<std::int64_t> category = FieldInt(request, "ad_category_id");
    if (!category || *category < 1 || *category > kCategories) return std::nullopt;
    return category;
}

Answer CheckPlay(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::optional<std::int64_t> category = Category(request);
    if (account == nullptr || !category) return Refusal("no such ad category");
    const boost::json::object* row = FindRow(Rows(*account, "UserAds"), "AdSettingID", *category);
    const auto* next = row ? row->if_contains("NextPlayDays") : nullptr;
    // The times are compared as text, which matches their order in time as long as both have the
    // same fixed-width form, from year down to second. The test is strict, so the video may play
    // from the very second stored. A missing row or key means no wait.
    if (next && next->is_string() && std::string(next->as_string()) > JapanTimeText(world))
        return Refusal("まだ動画を再生できません");
    return Success({}, false);
}

Answer Play(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::optional<std::int64_t> category = Category(request);
    if (account == nullptr || !category) return Refusal("no such ad category");
    Watched(world, *account, *category);
    // The login's video doubles the day's login bonus; the others give one of the ad item.
    const boost::json::object* bonus = *category == kLogin ? LastLoginBonusReward(world, *account) : nullptr;
    boost::json::array& presents = Rows(*account, "UserPresents");
    // With a bonus the present copies its item, staff member and value; when bonus is null it is
    // one piece of the 22nd master item. NextId is worked out from the rows before the new one is
    // added.
    presents.push_back(boost::json::object{{"ID", NextId(presents)},
                                           {"ItemID", bonus ? Int(*bonus, "ItemID") : NthId(world, "Items", kRewardItemPlace)},
                                           {"StaffID", bonus ? Int(*bonus, "StaffID") : 0},
                                           {"AvatarID", 0},
                                           {"StillVoiceID", 0},
                                           {"Value", bonus ? Int(*bonus, "Value") : 1},
                                           {"ReceiptDays", JapanTimeText(world)}});
    return WithCollections(*account, {"UserPresents", "UserAds"}, true);
}

// The staff member's work ends now.
Answer WorkComplete(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t staffId = FieldInt(request, "staff_id").value_or(0);
    // A null account gives a null staff too, so the one test below covers both an unknown player
    // and a staff member the player lacks, and *account is valid after it.
    boost::json::object* staff =
        account ? FindRow(Rows(*account, "UserStaffs"), "StaffID", staffId) : nullptr;
    if (staff == nullptr) return Refusal("not one of the player's staff");
    (*staff)["EndDays"] = JapanTimeText(world);
    Watched(world, *account, kWork);
    return WithCollections(*account, {"UserAds", "UserStaffs"}, true);
}

// The last cleared battle's reward comes once more; a second video before the next clear counts
// the view and gives nothing.
Answer PuzzleDoubleUp(World& world, const Request& request) {
    Account* account = Caller(world, request);
    if (account == nullptr) return Refusal("unknown player");
    Watched(world, *account, kPuzzle);
    for (const boost::json::value& got : account->lastPuzzleReward)
        AddItem(*account, Int(got.as_object(), "item_id"), Int(got.as_object(), "value"));
    // Emptying the list limits the reward to one repeat: with a single entry of item 5 and value
    // 3, the first call adds 3 and the next finds nothing to add.
    account->lastPuzzleReward.clear();
    return WithCollections(*account, {"UserAds", "UserItems"}, true);
}

}  // namespace

// An offset of 0 or less lets CheckPlay pass at once, since its test is strict; 60 makes it refuse
// for a minute. A row that already exists keeps its StartDays.
void SetNextPlay(World& world, Account& account, std::int64_t category, std::int64_t offsetSeconds) {
    boost::json::array& ads = Rows(account, "UserAds");
    boost::json::object* row = FindRow(ads, "AdSettingID", category);
    if (row == nullptr) {
        ads.push_back(boost::json::object{{"AdSettingID", category}, {"StartDays", JapanTimeText(world)}});
        row = &ads.back().as_object();
    }
    (*row)["NextPlayDays"] = JapanTimeText(world, offsetSeconds);
}

// emplace keeps an entry that is already there, so a path registered earlier wins over the one
// given here.
void AddAds(std::map<std::string, Route>& routes) {
    routes.emplace("api/ads/check_play", CheckPlay);
    routes.emplace("api/ads/play", Play);
    routes.emplace("api/works/ad_comp", WorkComplete);
    routes.emplace("api/puzzle_games/ad_comp", PuzzleDoubleUp);
}

void AddAdsFormShapes(std::map<std::string, FormShape>& shapes) {
    shapes.emplace("api/ads/check_play", WithIdentity({{"ad_category_id"}}));
    shapes.emplace("api/ads/play", WithIdentity({{"ad_category_id"}}));
    shapes.emplace("api/works/ad_comp", WithIdentity({{"staff_id"}}));
    shapes.emplace("api/puzzle_games/ad_comp", WithIdentity({}));
}

}  // namespace qx::standin::routes
