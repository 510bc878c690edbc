/*
 * Does the common work behind the routes: reads form values, finds and grants rows, looks up
 * master tables, tells Japan time and builds answers. A player's collections are JSON arrays
 * inside account.data; Rows hands them out by reference, so changes land in the account directly.
 * The granting functions look for an existing row first, then add to it, leave it alone or append
 * a new one. Times and game days all start from UtcNow, so a clock set in the world moves them
 * together. The gacha and exchange tables are built in and refer to each other by id.
 */
#include "tools/standin/routes/Rules.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <charconv>
#include <ctime>
#include <utility>

#include "tools/standin/Answers.h"

namespace qx::standin::rules {

namespace {

constexpr std::int64_t kJapanOffset = 9 * 3600;
constexpr std::int64_t kDay = 24 * 3600;
// Taken off the Japan time, this makes the day change at 05:00 instead of midnight.
constexpr std::int64_t kDayTurn = 5 * 3600;

// Malformed text makes parse throw, which shows at the first call of the function that holds the
// table.
boost::json::array Parsed(const char* text) {
    // Each table is parsed once; the tables never change.
    return std::move(boost::json::parse(text).as_array());
}

}  // namespace

std::optional<std::string> Field(const Request& request, std::string_view name) {
    // When a field is sent twice, the first one counts.
    for (const auto& [field, value] : request.form)
        if (field == name) return value;
    return std::nullopt;
}

std::optional<std::int64_t> FieldInt(const Request& request, std::string_view name) {
    const std::optional<std::string> text = Field(request, name);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be used up: "12a", " 12" and "+12" give none, as does a number too large
    // for 64 bits, while "-5" is read as -5. Callers that need a positive number check that
    // themselves.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// Null also covers a "user_id" that is absent or unreadable, so callers test the result before
// using the account.
Account* Caller(World& world, const Request& request) {
    const std::optional<std::int64_t> id = FieldInt(request, "user_id");
    return id ? world.Find(*id) : nullptr;
}

// Only integer kinds count: 3.0 or the text "3" reads as 0, just like a missing key. Callers
// cannot tell an absent value from a real zero.
std::int64_t Int(const boost::json::value* value) {
    if (value == nullptr) return 0;
    if (value->is_int64()) return value->get_int64();
    if (value->is_uint64()) return static_cast<std::int64_t>(value->get_uint64());
    return 0;
}

std::int64_t Int(const boost::json::object& row, std::string_view key) { return Int(row.if_contains(key)); }

boost::json::array& Rows(Account& account, std::string_view key) {
    boost::json::value& rows = account.data[key];
    // A missing key, or a value of another kind, is replaced by an empty array, so callers can
    // search and append without a check.
    if (!rows.is_array()) rows = boost::json::array();
    return rows.as_array();
}

// The pointer leads into the array and goes stale once rows are added or removed. A row without
// the key reads as 0 and so matches an id of 0.
boost::json::object* FindRow(boost::json::array& rows, std::string_view key, std::int64_t id) {
    for (auto& row : rows)
        if (row.is_object() && Int(row.as_object(), key) == id) return &row.as_object();
    return nullptr;
}

const boost::json::object* MasterRow(const World& world, std::string_view table, std::string_view key,
                                     std::int64_t id) {
    const auto* rows = world.master.if_contains(table);
    if (rows == nullptr || !rows->is_array()) return nullptr;
    for (const auto& row : rows->as_array())
        if (row.is_object() && Int(row.as_object(), key) == id) return &row.as_object();
    return nullptr;
}

// One above the highest id, so gaps are not filled: ids 1 and 4 give 5, an empty collection gives
// 1.
std::int64_t NextId(const boost::json::array& rows) {
    std::int64_t next = 1;
    for (const auto& row : rows)
        if (row.is_object()) next = std::max(next, Int(row.as_object(), "ID") + 1);
    return next;
}

// Items stack in one row per id: 5 held and 3 added make 8.
void AddItem(Account& account, std::int64_t itemId, std::int64_t value) {
    boost::json::array& items = Rows(account, "UserItems");
    if (auto* row = FindRow(items, "ItemID", itemId)) {
        (*row)["Value"] = Int(*row, "Value") + value;
    } else {
        items.push_back(boost::json::object{{"ItemID", itemId}, {"Value", value}});
    }
}

bool OwnsAvatar(Account& account, std::int64_t avatarId) {
    return FindRow(Rows(account, "UserProssessionAvatars"), "AvatarID", avatarId) != nullptr;
}

void AddAvatar(Account& account, std::int64_t avatarId) {
    // A costume is held once; giving it again changes nothing and does not raise "Value".
    if (OwnsAvatar(account, avatarId)) return;
    Rows(account, "UserProssessionAvatars")
        .push_back(boost::json::object{{"UserID", account.Id()}, {"AvatarID", avatarId}, {"Value", 1}});
}

void AddStaff(Account& account, std::int64_t staffId) {
    boost::json::array& staffs = Rows(account, "UserStaffs");
    // A second copy is dropped, so the level and stats a held member has reached are not reset to
    // the starting values below.
    if (FindRow(staffs, "StaffID", staffId) != nullptr) return;
    staffs.push_back(boost::json::object{{"StaffID", staffId},
                                         {"Level", 1},
                                         {"LimitBreakNum", 0},
                                         {"Exp", 0},
                                         {"Hp", 100},
                                         {"UserWorkID", 0},
                                         {"StartDays", ""},
                                         {"EndDays", ""},
                                         {"PuzzleStartDays", ""},
                                         {"Power", 10},
                                         {"Intelligence", 10},
                                         {"Charm", 10},
                                         {"Technology", 10},
                                         {"Recovery", 5},
                                         {"CharacteristicPow", 0},
                                         {"CharacteristicInt", 0},
                                         {"CharacteristicCha", 0},
                                         {"CharacteristicTec", 0}});
}

// The setting id decides what is a duplicate; "ID" is only the row's own number within the
// collection.
void AddStillVoice(Account& account, std::int64_t settingId) {
    boost::json::array& rows = Rows(account, "UserStillVoices");
    if (FindRow(rows, "StillVoiceSettingID", settingId) != nullptr) return;
    rows.push_back(
        boost::json::object{{"ID", NextId(rows)}, {"StillVoiceSettingID", settingId}, {"Value", 1}});
}

void AddBillingEpisode(Account& account, std::int64_t episodeId) {
    boost::json::array& rows = Rows(account, "UserBillingEpisodes");
    if (FindRow(rows, "BillingEpisodeID", episodeId) != nullptr) return;
    rows.push_back(boost::json::object{{"ID", NextId(rows)}, {"BillingEpisodeID", episodeId}, {"Value", 1}});
}

// Keeps one balance per gacha, so coins of different gachas do not mix.
void AddExCoin(Account& account, std::int64_t gachaTypeId, std::int64_t value) {
    boost::json::array& rows = Rows(account, "UserExCoins");
    if (auto* row = FindRow(rows, "GachaTypeID", gachaTypeId)) {
        (*row)["Value"] = Int(*row, "Value") + value;
    } else {
        rows.push_back(
            boost::json::object{{"ID", NextId(rows)}, {"GachaTypeID", gachaTypeId}, {"Value", value}});
    }
}

bool SpendDia(World& world, Account& account, std::int64_t dia, std::int64_t targetId,
              const std::string& what) {
    boost::json::object& profile = account.Profile();
    const std::int64_t free = Int(profile, "DiaFree");
    const std::int64_t toll = Int(profile, "DiaToll");
    // Checked before anything is written, so a refusal leaves both balances and the history
    // untouched. A negative price is refused because subtracting it would add dia.
    if (dia < 0 || free + toll < dia) return false;
    // With 200 free, 300 toll and a price of 250, 200 come from the free dia and 50 from the toll
    // dia, leaving 0 and 250.
    const std::int64_t fromFree = std::min(free, dia);
    profile["DiaFree"] = free - fromFree;
    profile["DiaToll"] = toll - (dia - fromFree);
    // The newest entry goes to the front, with amounts as negative changes: the example above
    // writes toll -50 and free -200. A price of 0 also leaves an entry.
    account.diaHistory.insert(
        account.diaHistory.begin(),
        boost::json::object{{"toll", -(dia - fromFree)},
                            {"free", -fromFree},
                            {"dia_history_type_id", 2},
                            {"dia_history_type", boost::json::object{{"name_disp", what}}},
                            {"created_at", JapanTimeText(world)},
                            {"target_id", targetId},
                            {"transaction_id", nullptr}});
    return true;
}

// A clock of 0 means the system time; any other value holds the world at that second.
std::int64_t UtcNow(const World& world) {
    return world.utcNowSeconds != 0 ? world.utcNowSeconds : static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t JapanDay(const World& world) {
    const std::int64_t local = UtcNow(world) + kJapanOffset - kDayTurn;
    // Rounds down on both sides of zero, where plain division would cut towards zero: -1 gives day
    // -1, not 0. For 2 January 1970 in Japan, 04:59 leaves 86340 seconds and day 0, 05:00 leaves
    // 86400 and day 1.
    return local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
}

// 04:59 on 2 January moves back to 23:59 on 1 January and gives that date; 05:00 gives 2 January.
// The first 10 characters are the date part.
std::string GameDateText(const World& world) { return JapanTimeText(world, -kDayTurn).substr(0, 10); }

std::int64_t NthId(const World& world, std::string_view table, std::int64_t n) {
    const auto* rows = world.master.if_contains(table);
    // The range is checked before the cast and the n - 1 below: place 22 in a table of 10 rows
    // gives 22 back.
    if (rows == nullptr || !rows->is_array() || n < 1 || static_cast<std::size_t>(n) > rows->as_array().size())
        return n;
    const boost::json::value& row = rows->as_array()[static_cast<std::size_t>(n - 1)];
    return row.is_object() ? Int(row.as_object(), "ID") : n;
}

// Goes from the type's name to its "ID", then to the first item with that "ItemTypeID". Null can
// therefore mean an unknown type or a type without items.
const boost::json::object* ItemOfType(const World& world, std::string_view typeName) {
    const auto* types = world.master.if_contains("ItemTypes");
    if (types == nullptr || !types->is_array()) return nullptr;
    for (const boost::json::value& type : types->as_array())
        if (const auto* name = type.as_object().if_contains("Name");
            name != nullptr && name->is_string() && name->as_string() == typeName)
            return MasterRow(world, "Items", "ItemTypeID", Int(type.as_object(), "ID"));
    return nullptr;
}

// Compares two keys, which MasterRow cannot do, since the same level appears once for each rarity
// it is listed under.
std::int64_t LevelUpMoney(const World& world, std::int64_t rare, std::int64_t level) {
    const auto* rows = world.master.if_contains("StaffLevels");
    if (rows == nullptr || !rows->is_array()) return 0;
    for (const boost::json::value& row : rows->as_array())
        if (row.is_object() && Int(row.as_object(), "Rare") == rare && Int(row.as_object(), "Level") == level)
            return Int(row.as_object(), "NextExp");
    return 0;
}

std::string JapanTimeText(const World& world, std::int64_t offsetSeconds) {
    // The Japan offset is added first and the sum is then split as if it were UTC, so the host's
    // own time zone has no effect.
    const std::time_t local = static_cast<std::time_t>(UtcNow(world) + kJapanOffset + offsetSeconds);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

Answer Success(boost::json::object members, bool carriesUser) {
    boost::json::object answer = EnvelopeObject("Success", "", Codes::Success);
    // Written after the envelope, so a member that shares a name with an envelope field replaces
    // it.
    for (auto& member : members) answer[member.key()] = std::move(member.value());
    return {200, boost::json::serialize(answer), carriesUser};
}

Answer WithCollections(Account& account, std::initializer_list<std::string_view> keys, bool carriesUser) {
    boost::json::object members;
    // The rows are copied into the answer, so changes to the account must be finished before this
    // call. A collection the player lacks is sent as an empty array.
    for (std::string_view key : keys) members[key] = Rows(account, key);
    return Success(std::move(members), carriesUser);
}

// The HTTP status stays 200; a refusal shows only in the envelope's status and code.
Answer Refusal(const std::string& message) {
    return {200, Envelope("Error", message, Codes::BadForm), false};
}

// Parsed at the first call and kept for the program's life, so references to its rows stay valid.
// The order matters: road::HandOver gives its exchange coins for the first row.
const boost::json::array& Gachas() {
    static const boost::json::array table = Parsed(R"([
        {"ID":1,"Name":"Costume","Title":"衣装ガチャ","ImageID":"gacha_001",
         "ContentsUrl":"https://cosplay-club.example/gacha/1","SelectablePeriod":0,
         "StartDays":"2024-01-01 00:00:00","EndDays":""},
        {"ID":2,"Name":"Memory","Title":"思い出ガチャ","ImageID":"gacha_002",
         "ContentsUrl":"https://cosplay-club.example/gacha/2","SelectablePeriod":0,
         "StartDays":"2024-01-01 00:00:00","EndDays":"2099-12-31 23:59:59"}])");
    return table;
}

const boost::json::array& Banners() {
    static const boost::json::array table = Parsed(R"([
        {"ID":1,"Title":"衣装ガチャ開催中","BannerTypeID":2,"GachaTypeID":1,"ImageID":"banner_001"},
        {"ID":2,"Title":"お知らせ","BannerTypeID":1,"Url":"https://cosplay-club.example/news","ImageID":"banner_002"}])");
    return table;
}

const boost::json::array& Exchanges() {
    static const boost::json::array table = Parsed(R"([
        {"ID":1,"GachaTypeID":1,"ImageID":"exchange_001","SelectablePeriod":0,"StartDays":"2024-01-01 00:00:00","EndDays":""},
        {"ID":2,"GachaTypeID":2,"ImageID":"exchange_002","SelectablePeriod":0,"StartDays":"2024-01-01 00:00:00","EndDays":""}])");
    return table;
}

// "ExchangeID" is the "ID" of a row in Exchanges, which in turn names the gacha, so a new exchange
// needs rows in both tables.
const boost::json::array& ExchangeItems() {
    static const boost::json::array table = Parsed(R"([
        {"ID":1,"ExchangeID":1,"TargetType":1,"TargetID":22,"Value":1,"ExCoin":10,"AcquisitionLimit":0},
        {"ID":2,"ExchangeID":1,"TargetType":2,"TargetID":70,"Value":1,"ExCoin":30,"AcquisitionLimit":1},
        {"ID":3,"ExchangeID":1,"TargetType":3,"TargetID":7,"Value":1,"ExCoin":50,"AcquisitionLimit":1},
        {"ID":4,"ExchangeID":2,"TargetType":4,"TargetID":20,"Value":1,"ExCoin":20,"AcquisitionLimit":1},
        {"ID":5,"ExchangeID":2,"TargetType":5,"TargetID":21,"Value":1,"ExCoin":20,"AcquisitionLimit":1}])");
    return table;
}

// An id other than 1 or 2 gets an empty list, so callers must allow for no prizes. A gacha added
// to Gachas needs its own branch here.
const boost::json::array& Prizes(std::int64_t gachaTypeId) {
    static const boost::json::array costume = Parsed(R"([
        {"TargetType":"Item","TargetID":22,"Value":1},{"TargetType":"Item","TargetID":24,"Value":2},
        {"TargetType":"Avatar","TargetID":61,"Value":1},{"TargetType":"Avatar","TargetID":66,"Value":1},
        {"TargetType":"Avatar","TargetID":71,"Value":1},{"TargetType":"Avatar","TargetID":76,"Value":1}])");
    static const boost::json::array memory = Parsed(R"([
        {"TargetType":"Item","TargetID":23,"Value":3},{"TargetType":"Episode","TargetID":8,"Value":1},
        {"TargetType":"Still","TargetID":30,"Value":1},{"TargetType":"Voice","TargetID":31,"Value":1}])");
    static const boost::json::array none;
    return gachaTypeId == 1 ? costume : gachaTypeId == 2 ? memory : none;
}

// Every id other than 1 gets 31, even one that Gachas does not list.
std::int64_t TicketItem(std::int64_t gachaTypeId) { return gachaTypeId == 1 ? 30 : 31; }

}  // namespace qx::standin::rules
