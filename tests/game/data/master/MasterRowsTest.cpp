// Every master row type read from one small fixture, and the same fixture broken at each key in
// turn: the row keeps what it read before the key, defaults from it on, and logs one line.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

// Names how a field reacts to trouble, not just its type. Int, Int64 and RequiredText have to be
// present, while OptionalInt, Text and Date may be absent without failing the row. DefaultOf and
// FailsWhenMissing turn a kind into the outcome the tests expect, so a new kind needs a decision
// in both: left out, it would count as rendering "0" and as allowed to be missing.
enum class Kind { Int, OptionalInt, Int64, Text, RequiredText, Date };

// One key of a row's fixture, paired by position with one getter passed to Case. The position also
// stands for reading order, because the tests work out which fields a failure costs by comparing
// indexes.
struct FieldSpec {
    // The trailing defaults let most entries be written as just key, kind and value. An entry with
    // a step has to pass "" for `expected` first, as in {"LimitBreakNum", K::Int, "3", "", 1}.
    FieldSpec(std::string key, Kind kind, std::string json, std::string expected = "", int step = 0)
        : key(std::move(key)), kind(kind), json(std::move(json)), expected(std::move(expected)), step(step) {}

    std::string key;
    Kind kind;
    std::string json;      // the value as written in the fixture
    std::string expected;  // the property as rendered; empty: the same as `json`
    // Steps fail independently: a bad key in step 0 leaves a step 1 field intact and the reverse,
    // so a wrong number here makes the tests predict the wrong losses.
    int step;              // reward rows read their own field in a second step
};

// These overloads have to stay above Case. Its template calls Render on whatever a getter returns,
// and for plain integers and std types argument-dependent lookup does not reach this namespace, so
// an overload declared further down would not be found.
std::string Render(std::int32_t v) { return std::to_string(v); }
std::string Render(std::int64_t v) { return std::to_string(v); }
// Adding the quotes back makes text compare equal to the JSON it was written as, so text entries
// need no separate `expected`. It also keeps an empty string, rendered as two quote characters,
// apart from an absent one, rendered as null.
std::string Render(const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : "null"; }
std::string Render(const lang::DateTime& v) { return v.ToString(); }
// Serves OrderItem's Releases, where the text "9,10" in the JSON comes back as a list of numbers
// and renders as [9,10]. An absent list gives null and an empty one gives [], so the two cannot be
// confused.
std::string Render(const std::optional<std::vector<std::int32_t>>& v) {
    if (!v) return "null";
    std::string out = "[";
    // The comma goes in front of every element but the first: index 0 adds "9", index 1 adds
    // ",10".
    for (std::size_t i = 0; i < v->size(); ++i) out += (i ? "," : "") + std::to_string((*v)[i]);
    return out + "]";
}

// Gives the rendered form of a field that was not read, in the same notation Render uses, so the
// two strings can be compared directly. It holds for a field that failed, one that came after a
// failure in its step, and an optional one that was missing.
std::string DefaultOf(Kind kind) {
    switch (kind) {
        case Kind::Text:
        // RequiredText shares null with Text: being required changes whether the row fails, not
        // what the field holds afterwards.
        case Kind::RequiredText:
            return "null";
        case Kind::Date:
            return lang::DateTime::MinValue().ToString();
        // Covers Int, OptionalInt and Int64. An optional number that is missing reads as 0, not as
        // null.
        default:
            return "0";
    }
}

// True for the kinds whose absence stops the reading step. For the others the field takes its
// default and the keys after it are still read.
bool FailsWhenMissing(Kind kind) {
    return kind == Kind::Int || kind == Kind::Int64 || kind == Kind::RequiredText;
}

// What one read left behind, copied into plain strings and flags so that it outlives the row and
// looks the same for every row type.
struct Reading {
    // In getter order, which has to match the order of RowCase::specs, since the tests use one
    // index for both.
    std::vector<std::string> fields;
    bool completed = false;
    // Taken from the caller's node after the row was constructed, so it tells whether reading left
    // that node null.
    bool nodeDisposed = false;
};

// One test parameter. It hides the row type behind `read`, which lets rows of unrelated classes
// share a single vector and a single set of tests.
struct RowCase {
    std::string name;
    std::vector<FieldSpec> specs;
    // Builds a row from the node and reports on it. Each call constructs a fresh row, so one case
    // can be read again and again with different broken fixtures.
    std::function<Reading(JsonNode)> read;
    // The number of separate reading steps, which is also the number of log lines expected when
    // there is nothing to read. Case raises it from the specs.
    int steps = 1;
};

// Test names then carry the row type rather than the case's bytes.
[[maybe_unused]] void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// Row is named by the caller and the getter types are deduced. The getters have to be listed in
// the order of the specs; the compiler cannot check that the two lists agree, so a mismatch in
// length shows up in the whole-row test and a swapped pair as unequal values.
template <typename Row, typename... Getters>
RowCase Case(std::string name, std::vector<FieldSpec> specs, Getters... getters) {
    // `steps` is left to its default of 1 here, and `read` is filled in below. From this line on
    // `name` and `specs` are moved from, so later code has to use c.specs.
    RowCase c{std::move(name), std::move(specs), nullptr};
    // The member pointers are captured by value because the lambda is stored and runs long after
    // Case has returned.
    c.read = [getters...](JsonNode node) {
        // The row is const, so getters listed in a case have to be const members. The node is
        // passed as a named variable so that its state can be examined once the constructor is
        // done.
        const Row row(node);
        // The pack expands to one Render call per getter, evaluated left to right inside the
        // braces, which fixes the order of the fields.
        return Reading{{Render((row.*getters)())...}, row.IsReadCompleted(), node.IsNull()};
    };
    // Steps count from 0, so the highest one plus 1 is their number. StaffLimitItem has four keys
    // in step 0 and LimitBreakNum in step 1, giving 2; a row whose keys are all in step 0 stays at
    // 1.
    for (const FieldSpec& spec : c.specs) c.steps = std::max(c.steps, spec.step + 1);
    return c;
}

// Writes the fixture as JSON, whole or damaged at one index. For TalkPoint the whole text is
// {"ID":9,"CharacterPoint":15}; replacing index 0 with "{}" gives {"ID":{},"CharacterPoint":15};
// index 0 with no replacement drops the key and gives {"CharacterPoint":15}. The default index
// SIZE_MAX matches no spec, so nothing is changed.
std::string ObjectText(const std::vector<FieldSpec>& specs, std::size_t replaced = SIZE_MAX,
                       const char* replacement = nullptr) {
    std::string text = "{";
    // Tracked separately from the index, because when key 0 is dropped the first key written is
    // number 1 and must not get a leading comma.
    bool first = true;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (i == replaced && !replacement) continue;
        // Values go in exactly as the spec has them, which is why text in the table carries its
        // own quotes. `replacement` cannot be null when it is chosen here, since that combination
        // was skipped above.
        text += (first ? "\"" : ",\"") + specs[i].key + "\":" + (i == replaced ? replacement : specs[i].json);
        first = false;
    }
    return text + "}";
}

// Integers and text render just as they are written in JSON. Dates, which render without quotes,
// and the Releases list give their own form.
std::string Expected(const FieldSpec& spec) { return spec.expected.empty() ? spec.json : spec.expected; }

// The table behind the parameterized tests. Specs follow the order in which the row reads its
// keys, and getters follow the specs. A key and its getter may be named differently: PrefabName is
// checked through Character::ModelName, and the Name of a LoginBonus through Title. When a row
// gains a field or changes its reading order, the entry has to change with it, or the expected
// losses no longer fit.
const std::vector<RowCase>& Cases() {
    using K = Kind;
    // Built on the first call, so it is ready whenever the test registration asks for it,
    // regardless of the order in which globals are initialized.
    static const std::vector<RowCase> cases{
        // characters and story
        Case<Character>("Character",
                        {{"ID", K::Int, "3"},
                         {"Name", K::Text, "\"水無瀬 あおい\""},
                         {"Nickname", K::Text, "\"あおい\""},
                         {"Spell", K::Text, "\"Aoi\""},
                         {"PrefabName", K::Text, "\"Chara_Aoi\""},
                         {"HtmlColor", K::Text, "\"ff8800\""},
                         {"SelectablePeriod", K::Int, "2"},
                         {"StartDays", K::Date, "\"2023-04-01 10:20:30\"", "2023-04-01 10:20:30"},
                         {"EndDays", K::Date, "\"2099-12-31 23:59:59\"", "2099-12-31 23:59:59"}},
                        &Character::ID, &Character::Name, &Character::Nickname, &Character::Spell,
                        &Character::ModelName, &Character::HtmlColor, &Character::SelectablePeriod,
                        &Character::StartDays, &Character::EndDays),
        Case<CharacterProfile>("CharacterProfile",
                               {{"CharacterID", K::Int, "2"},
                                {"TalkID", K::Int, "14"},
                                {"Title", K::Text, "\"t\""},
                                {"Contents", K::Text, "\"c\""}},
                               &CharacterProfile::CharacterID, &CharacterProfile::TalkID,
                               &CharacterProfile::Title, &CharacterProfile::Contents),
        Case<CharacterDetail>("CharacterDetail",
                              {{"ID", K::Int, "1"},
                               {"CharacterID", K::Int, "4"},
                               {"StillVoiceID", K::Int, "16"},
                               {"Detail", K::Text, "\"d\""}},
                              &CharacterDetail::ID, &CharacterDetail::CharacterID,
                              &CharacterDetail::StillVoiceID, &CharacterDetail::Detail),
        Case<TalkPoint>("TalkPoint", {{"ID", K::Int, "9"}, {"CharacterPoint", K::Int, "15"}}, &TalkPoint::ID,
                        &TalkPoint::CharacterPoint),
        Case<CharmLevel>("CharmLevel",
                         {{"ID", K::Int, "5"}, {"Level", K::Int, "6"}, {"NextExp", K::Int, "700"}},
                         &CharmLevel::ID, &CharmLevel::Level, &CharmLevel::NextExp),
        Case<GameScene>("GameScene", {{"ID", K::Int, "2"}, {"Scene", K::Text, "\"Title\""}}, &GameScene::ID,
                        &GameScene::Scene),
        Case<ScenarioLevel>("ScenarioLevel",
                            {{"ID", K::Int, "11"},
                             {"Chapter", K::Int, "2"},
                             {"Episode", K::Int, "1"},
                             {"FavorabilityRating", K::Int, "110"},
                             {"DegreeOfContribution", K::Int, "55"}},
                            &ScenarioLevel::ID, &ScenarioLevel::Chapter, &ScenarioLevel::Episode,
                            &ScenarioLevel::FavorabilityRating, &ScenarioLevel::DegreeOfContribution),
        Case<Chapter>("Chapter",
                      {{"ID", K::Int, "7"},
                       {"CharacterID", K::Int, "1"},
                       {"Chapter", K::Int, "7"},
                       {"Title", K::Text, "\"第7章\""}},
                      &Chapter::ID, &Chapter::CharacterID, &Chapter::ChapterNum, &Chapter::Title),
        Case<Episode>("Episode",
                      {{"ID", K::Int, "120"},
                       {"CharacterID", K::Int, "2"},
                       {"Chapter", K::Int, "2"},
                       {"Episode", K::Int, "10"},
                       {"Background", K::Text, "\"bg_01\""},
                       {"StillName", K::Text, "\"still\""},
                       {"SpFlg", K::Int, "1"}},
                      &Episode::ID, &Episode::CharacterID, &Episode::Chapter, &Episode::EpisodeNum,
                      &Episode::Background, &Episode::StillName, &Episode::SpFlg),
        Case<EpisodeAvatar>("EpisodeAvatar",
                            {{"ID", K::Int, "3"},
                             {"AvatarID", K::Int, "33"},
                             {"CharacterID", K::Int, "1"},
                             {"EpisodeBaseID", K::Int, "30"}},
                            &EpisodeAvatar::ID, &EpisodeAvatar::AvatarID, &EpisodeAvatar::CharacterID,
                            &EpisodeAvatar::EpisodeBaseID),
        Case<EpisodeAvatarMaterial>("EpisodeAvatarMaterial",
                                    {{"ID", K::Int, "8"},
                                     {"EpisodeAvatarID", K::Int, "3"},
                                     {"ItemID", K::Int, "63"},
                                     {"Value", K::Int, "2"}},
                                    &EpisodeAvatarMaterial::ID, &EpisodeAvatarMaterial::EpisodeAvatarID,
                                    &EpisodeAvatarMaterial::ItemID, &EpisodeAvatarMaterial::Value),
        Case<BillingEpisode>("BillingEpisode",
                             {{"ID", K::Int, "4"},
                              {"CharacterID", K::Int, "1"},
                              {"Title", K::Text, "\"特別編\""},
                              {"ScenarioLabel", K::Text, "\"Aoi_Billing04\""},
                              {"ImageID", K::Text, "\"billing_04\""}},
                             &BillingEpisode::ID, &BillingEpisode::CharacterID, &BillingEpisode::Title,
                             &BillingEpisode::ScenarioLabel, &BillingEpisode::ImageID),
        Case<ShopEpisode>("ShopEpisode",
                          {{"ID", K::Int, "1"},
                           {"CharacterID", K::Int, "2"},
                           {"Chapter", K::Int, "3"},
                           {"Episode", K::Int, "10"},
                           {"Dia", K::Int, "160"}},
                          &ShopEpisode::ID, &ShopEpisode::CharacterID, &ShopEpisode::Chapter,
                          &ShopEpisode::Episode, &ShopEpisode::Dia),
        Case<StillVoiceSetting>("StillVoiceSetting",
                                {{"ID", K::Int, "16"},
                                 {"CategoryID", K::Int, "3"},
                                 {"CharacterID", K::OptionalInt, "1"},
                                 {"ScenarioLevelID", K::OptionalInt, "20"},
                                 {"StillFileName", K::Text, "\"still_Aoi_16\""},
                                 {"VoiceFileName", K::Text, "\"voice_Aoi_16\""},
                                 {"VoiceContents", K::Text, "\"よろしくね\""}},
                                &StillVoiceSetting::ID, &StillVoiceSetting::CategoryID,
                                &StillVoiceSetting::CharacterID, &StillVoiceSetting::ScenarioLevelID,
                                &StillVoiceSetting::StillFileName, &StillVoiceSetting::VoiceFileName,
                                &StillVoiceSetting::VoiceContents),
        // staff, work and mini-games
        Case<Staff>("Staff",
                    {{"ID", K::Int, "12"},
                     {"Name", K::Text, "\"スタッフ\""},
                     {"ImageID", K::Text, "\"staff_012\""},
                     {"StaffTypeID", K::Int, "3"},
                     {"Rare", K::Int, "2"},
                     {"MaxLevel", K::Int, "40"},
                     {"LimitLevel1", K::Int, "45"},
                     {"LimitLevel2", K::Int, "50"},
                     {"LimitLevel3", K::Int, "55"},
                     {"LimitLevel4", K::Int, "60"},
                     {"DefaultHp", K::Int, "112"},
                     {"DefaultPow", K::Int, "22"},
                     {"DefaultInt", K::Int, "17"},
                     {"DefaultCharm", K::Int, "22"},
                     {"Comment", K::Text, "\"hi\""},
                     {"Dia", K::OptionalInt, "200"},
                     {"ShopFlg", K::OptionalInt, "1"}},
                    &Staff::ID, &Staff::Name, &Staff::ImageID, &Staff::StaffTypeID, &Staff::Rare,
                    &Staff::MaxLevel, &Staff::LimitLevel1, &Staff::LimitLevel2, &Staff::LimitLevel3,
                    &Staff::LimitLevel4, &Staff::DefaultHp, &Staff::DefaultPow, &Staff::DefaultInt,
                    &Staff::DefaultCharm, &Staff::Comment, &Staff::Dia, &Staff::ShopFlg),
        Case<StaffType>(
            "StaffType",
            {{"ID", K::Int, "1"}, {"Name", K::Text, "\"x\""}, {"TypeColor", K::Text, "\"e2557a\""}},
            &StaffType::ID, &StaffType::Name, &StaffType::TypeColor),
        Case<StaffLevel>("StaffLevel",
                         {{"ID", K::Int, "101"},
                          {"Rare", K::Int, "2"},
                          {"Level", K::Int, "1"},
                          {"NextExp", K::Int, "200"},
                          {"Specialty", K::Int, "120"},
                          {"Disadvantage", K::Int, "60"}},
                         &StaffLevel::ID, &StaffLevel::Rare, &StaffLevel::Level, &StaffLevel::NextExp,
                         &StaffLevel::Specialty, &StaffLevel::Disadvantage),
        Case<StaffLimitItem>("StaffLimitItem",
                             {{"ID", K::OptionalInt, "5"},
                              {"ItemID", K::OptionalInt, "123"},
                              {"StaffID", K::OptionalInt, "1"},
                              {"Value", K::Int, "2"},
                              {"LimitBreakNum", K::Int, "3", "", 1}},
                             &StaffLimitItem::ID, &StaffLimitItem::ItemID, &StaffLimitItem::StaffID,
                             &StaffLimitItem::Value, &StaffLimitItem::LimitBreakNum),
        Case<PositionList>(
            "PositionList",
            {{"ID", K::Int, "200"}, {"Level", K::Int, "200"}, {"NextWork", K::Int64, "4000000000"}},
            &PositionList::ID, &PositionList::Level, &PositionList::NextWork),
        Case<Work>("Work",
                   {{"ID", K::Int, "3"},
                    {"Name", K::Text, "\"w\""},
                    {"StaffTypeID", K::Int, "3"},
                    {"Minute", K::Int, "120"},
                    {"Compensation", K::Int, "300"},
                    {"MaxRelease", K::Int, "4"},
                    {"ReleaseMoney", K::Int, "3000"},
                    {"ExpansionDia", K::Int, "80"}},
                   &Work::ID, &Work::Name, &Work::StaffTypeID, &Work::Minute, &Work::Compensation,
                   &Work::MaxRelease, &Work::ReleaseMoney, &Work::ExpansionDia),
        Case<WorkItem>(
            "WorkItem",
            {{"ID", K::Int, "1"}, {"WorkID", K::Int, "1"}, {"ItemID", K::Int, "23"}, {"Value", K::Int, "2"}},
            &WorkItem::ID, &WorkItem::WorkID, &WorkItem::ItemID, &WorkItem::Value),
        Case<Enemy>("Enemy",
                    {{"ID", K::Int, "1"},
                     {"Name", K::Text, "\"e\""},
                     {"ImageID", K::Text, "\"enemy_01\""},
                     {"DefaultHp", K::OptionalInt, "550"},
                     {"DefaultPow", K::OptionalInt, "21"}},
                    &Enemy::ID, &Enemy::Name, &Enemy::ImageID, &Enemy::DefaultHp, &Enemy::DefaultPow),
        Case<EnemyLevel>("EnemyLevel",
                         {{"Level", K::Int, "4"}, {"Hp", K::Int, "1480"}, {"Pow", K::Int, "14"}},
                         &EnemyLevel::Level, &EnemyLevel::Hp, &EnemyLevel::Pow),
        Case<TapGame>("TapGame", {{"Level", K::Int, "20"}, {"EnemyNum", K::Int, "4"}}, &TapGame::Level,
                      &TapGame::EnemyNum),
        Case<TapPoint>("TapPoint",
                       {{"ID", K::Int, "4"}, {"CharmLevel", K::Int, "2"}, {"Point", K::Int, "20"}},
                       &TapPoint::ID, &TapPoint::CharmLevel, &TapPoint::Point),
        // items, shop, missions and bonuses
        Case<ItemType>("ItemType", {{"ID", K::Int, "6"}, {"Name", K::Text, "\"3MatchRecovery\""}},
                       &ItemType::ID, &ItemType::Name),
        Case<Item>("Item",
                   {{"ID", K::Int, "5"},
                    {"Name", K::Text, "\"回復薬\""},
                    {"ImageID", K::Text, "\"item_005\""},
                    {"ItemTypeID", K::Int, "5"},
                    {"Value", K::Int, "3"},
                    {"Dia", K::Int, "100"},
                    {"Money", K::Int, "0"},
                    {"UpPoint", K::Int, "7"},
                    {"Description", K::Text, "\"desc\""},
                    {"ShopFlg", K::Int, "1"}},
                   &Item::ID, &Item::Name, &Item::ImageID, &Item::ItemTypeID, &Item::Value, &Item::Dia,
                   &Item::Money, &Item::UpPoint, &Item::Description, &Item::ShopFlg),
        Case<Dia>("Dia",
                  {{"ID", K::Int, "2"},
                   {"Toll", K::Int, "300"},
                   {"Free", K::Int, "30"},
                   {"Price", K::Int, "600"},
                   {"Identifier", K::Text, "\"club.dia.pack02\""},
                   {"Special", K::Int, "-1"},
                   {"Description", K::Text, "\"d\""},
                   {"Label", K::Text, "\"\""}},
                  &Dia::ID, &Dia::Toll, &Dia::Free, &Dia::Price, &Dia::Identifier, &Dia::Special,
                  &Dia::Description, &Dia::Label),
        // The server sends "Dia" before "Money"; the fixture lists the keys in reading order.
        Case<Avatar>("Avatar",
                     {{"ID", K::Int, "61"},
                      {"AvatarType", K::Int, "5"},
                      {"Name", K::Text, "\"コスチューム\""},
                      {"ImageID", K::Text, "\"avatar_061\""},
                      {"FileName", K::Text, "\"Avatar_061\""},
                      {"CharacterList", K::Text, "\"1,3\""},
                      {"Dia", K::Int, "110"},
                      {"Money", K::OptionalInt, "2600"},
                      {"Info", K::Text, "\"\""},
                      {"Description", K::Text, "\"d\""},
                      {"ShopFlg", K::Int, "1"}},
                     &Avatar::ID, &Avatar::AvatarType, &Avatar::Name, &Avatar::ImageID, &Avatar::FileName,
                     &Avatar::CharacterList, &Avatar::Dia, &Avatar::Money, &Avatar::Info,
                     &Avatar::Description, &Avatar::ShopFlg),
        Case<OrderItem>("OrderItem",
                        {{"ID", K::Int, "9"},
                         {"Name", K::Text, "\"オーダー\""},
                         {"IconName", K::Text, "\"order_icon_09\""},
                         {"Value", K::Int, "1"},
                         {"UpPoint", K::Int, "8"},
                         {"Releases", K::RequiredText, "\"9,10\"", "[9,10]"},
                         {"ImageName", K::Text, "\"order_009\""}},
                        &OrderItem::ID, &OrderItem::Name, &OrderItem::IconName, &OrderItem::Value,
                        &OrderItem::UpPoint, &OrderItem::Releases, &OrderItem::ImageName),
        Case<MissionType>("MissionType", {{"ID", K::Int, "4"}, {"Name", K::Text, "\"Tap\""}},
                          &MissionType::ID, &MissionType::Name),
        Case<OrderMission>("OrderMission",
                           {{"ID", K::Int, "7"},
                            {"Title", K::Text, "\"t\""},
                            {"Description", K::Text, "\"d\""},
                            {"MissionTypeID", K::Int, "1"},
                            {"Value", K::Int, "21"}},
                           &OrderMission::ID, &OrderMission::Title, &OrderMission::Description,
                           &OrderMission::MissionTypeID, &OrderMission::Value),
        Case<OrderMissionItem>("OrderMissionItem",
                               {{"ID", K::OptionalInt, "210"},
                                {"ItemID", K::OptionalInt, "0"},
                                {"StaffID", K::OptionalInt, "1"},
                                {"Value", K::Int, "1"},
                                {"OrderMissionID", K::Int, "10", "", 1}},
                               &OrderMissionItem::ID, &OrderMissionItem::ItemID, &OrderMissionItem::StaffID,
                               &OrderMissionItem::Value, &OrderMissionItem::OrderMissionID),
        Case<LoginBonusType>("LoginBonusType", {{"ID", K::Int, "1"}, {"Name", K::Text, "\"Normal\""}},
                             &LoginBonusType::ID, &LoginBonusType::Name),
        Case<LoginBonus>("LoginBonus",
                         {{"ID", K::Int, "2"},
                          {"Name", K::Text, "\"ログインボーナス\""},
                          {"LoginBonusTypeID", K::Int, "2"},
                          {"StartDays", K::Date, "\"2024-02-01 00:00:00\"", "2024-02-01 00:00:00"},
                          {"EndDays", K::Date, "\"2024-02-28 23:59:59\"", "2024-02-28 23:59:59"}},
                         &LoginBonus::ID, &LoginBonus::Title, &LoginBonus::LoginBonusTypeID,
                         &LoginBonus::StartDays, &LoginBonus::EndDays),
        Case<LoginBonusItem>("LoginBonusItem",
                             {{"ID", K::OptionalInt, "7"},
                              {"ItemID", K::OptionalInt, "22"},
                              {"StaffID", K::OptionalInt, "5"},
                              {"Value", K::Int, "10"},
                              {"LoginBonusID", K::Int, "1", "", 1}},
                             &LoginBonusItem::ID, &LoginBonusItem::ItemID, &LoginBonusItem::StaffID,
                             &LoginBonusItem::Value, &LoginBonusItem::LoginBonusID),
        Case<AdType>("AdType",
                     {{"ID", K::Int, "7"},
                      {"FrequencyType", K::Int, "2"},
                      {"FrequencyValue", K::Int, "10"},
                      {"Name", K::Text, "\"Gacha\""}},
                     &AdType::ID, &AdType::FrequencyType, &AdType::FrequencyValue, &AdType::Name),
    };
    return cases;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that EngineTest already supplies. Tests that read a single
// row count log lines without clearing first, so they depend on starting with an empty log.
class MasterRowsTest : public qx::testing::EngineTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MasterRowsTest, ReadsEveryFieldOfAWholeRowAndReleasesItsNode) {
    const RowCase& c = GetParam();
    const Reading reading = c.read(JsonNode::Parse(ObjectText(c.specs)));
    // An ASSERT, because the loop below indexes the fields by spec and would run past the end if a
    // case had fewer getters than keys.
    ASSERT_EQ(reading.fields.size(), c.specs.size());
    for (std::size_t i = 0; i < c.specs.size(); ++i) {
        EXPECT_EQ(reading.fields[i], Expected(c.specs[i])) << c.specs[i].key;
    }
    // Checked apart from the values: a row can hold every expected value and still report that its
    // reading failed, or keep its node.
    EXPECT_TRUE(reading.completed);
    EXPECT_TRUE(reading.nodeDisposed);
    EXPECT_EQ(LogLines().size(), 0u);
}

// A value of the wrong kind ({} fails every field kind) stops its step at that key.
TEST_P(MasterRowsTest, ABadValueKeepsTheFieldsBeforeItAndDefaultsTheRest) {
    const RowCase& c = GetParam();
    // Breaks one key per round and reads a new row, so a row with 17 keys, such as Staff, is read
    // 17 times.
    for (std::size_t bad = 0; bad < c.specs.size(); ++bad) {
        // The log gathers lines across rounds, and the count below is for this round alone.
        ClearLog();
        const Reading reading = c.read(JsonNode::Parse(ObjectText(c.specs, bad, "{}")));
        for (std::size_t i = 0; i < c.specs.size(); ++i) {
            // Lost are the bad key and those after it in the same step. With StaffLimitItem and
            // ItemID bad (index 1), ItemID, StaffID and Value fall back to defaults, ID keeps 5,
            // and LimitBreakNum keeps 3 because it is in step 1. With LimitBreakNum bad (index 4),
            // the four fields before it keep their values.
            const bool lost = c.specs[i].step == c.specs[bad].step && i >= bad;
            EXPECT_EQ(reading.fields[i], lost ? DefaultOf(c.specs[i].kind) : Expected(c.specs[i]))
                << "bad " << c.specs[bad].key << ", field " << c.specs[i].key;
        }
        // One failed step is enough to make the whole row incomplete, even if the other step read
        // its field.
        EXPECT_FALSE(reading.completed) << c.specs[bad].key;
        // Exactly one line: the step stops at the bad key, so the keys it never reached add no
        // messages of their own.
        EXPECT_EQ(LogLines().size(), 1u) << c.specs[bad].key;
    }
}

// A missing required key fails like a bad value; a missing optional one reads as its default and
// the row reads on.
TEST_P(MasterRowsTest, AMissingKeyFailsOnlyWhenItIsRequired) {
    const RowCase& c = GetParam();
    for (std::size_t gone = 0; gone < c.specs.size(); ++gone) {
        ClearLog();
        // Passing no replacement makes ObjectText leave the key out altogether, which is a
        // different case from a key holding a value of the wrong kind.
        const Reading reading = c.read(JsonNode::Parse(ObjectText(c.specs, gone)));
        const bool fails = FailsWhenMissing(c.specs[gone].kind);
        for (std::size_t i = 0; i < c.specs.size(); ++i) {
            // The missing field itself is always at its default; the ones after it are lost just
            // when the key was required and they share its step. Staff without Dia gives Dia 0 but
            // still reads ShopFlg as 1, while Staff without MaxLevel loses MaxLevel and everything
            // after it.
            const bool lost = i == gone || (fails && c.specs[i].step == c.specs[gone].step && i > gone);
            EXPECT_EQ(reading.fields[i], lost ? DefaultOf(c.specs[i].kind) : Expected(c.specs[i]))
                << "missing " << c.specs[gone].key << ", field " << c.specs[i].key;
        }
        EXPECT_EQ(reading.completed, !fails) << c.specs[gone].key;
        // An optional key that is missing is normal data, so it must leave no trace in the log.
        EXPECT_EQ(LogLines().size(), fails ? 1u : 0u) << c.specs[gone].key;
    }
}

// A node holding nothing fails each reading step at its first key.
TEST_P(MasterRowsTest, AnAbsentNodeGivesDefaultsAndOneLinePerStep) {
    const RowCase& c = GetParam();
    // A default-constructed node, unlike an empty object, holds no value at all.
    const Reading reading = c.read(JsonNode());
    for (std::size_t i = 0; i < c.specs.size(); ++i) EXPECT_EQ(reading.fields[i], DefaultOf(c.specs[i].kind));
    EXPECT_FALSE(reading.completed);
    // Steps run even after an earlier one failed, and each logs its own line: 2 for
    // StaffLimitItem, OrderMissionItem and LoginBonusItem, 1 for the other rows.
    EXPECT_EQ(LogLines().size(), static_cast<std::size_t>(c.steps));
}

// gtest accepts only letters, digits and underscores in these names and rejects duplicates, so a
// new case needs a unique name in that form. The name also lets a single row type be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(AllRowTypes, MasterRowsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// Holds the tests that do not fit the table: rows that read no fields, and a value computed from
// two fields.
class MasterRowsWithoutFields : public qx::testing::EngineTest {};

TEST_F(MasterRowsWithoutFields, ReadNothingAndLogNothing) {
    // The object does have keys, yet the row is expected to ignore them, finish, and still leave
    // the node null.
    JsonNode shopStaff = JsonNode::Parse(R"({"ID":1,"StaffID":4})");
    // Left without a value on purpose. For the rows in the table this means failure and a log
    // line; a row that reads no key has nothing to fail on, so it has to complete silently.
    JsonNode shopAvatar;
    EXPECT_TRUE(ShopStaff(shopStaff).IsReadCompleted());
    EXPECT_TRUE(ShopAvatar(shopAvatar).IsReadCompleted());
    // The node is a named variable rather than a temporary so that it can be inspected here, after
    // the row built from it is gone.
    EXPECT_TRUE(shopStaff.IsNull());
    EXPECT_EQ(LogLines().size(), 0u);
}

// The pack's total is summed wide and held to 32 bits: two server numbers near the limit do not wrap.
TEST_F(MasterRowsWithoutFields, DiaTotalNeverWraps) {
    // Both inputs are text because they are spliced into the JSON as written; the total is the
    // number expected back.
    struct TotalCase {
        const char* toll;
        const char* free;
        std::int32_t total;
    };
    // In order: a plain sum; one past the maximum, held at 2147483647; twice the maximum,
    // 4294967294, which would wrap to -2 in 32 bits; one below the minimum, held there; and a
    // small negative sum, showing that results under zero are not raised to 0. The minimum is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit a 32-bit int.
    for (const TotalCase& c : std::vector<TotalCase>{{"100", "20", 120},
                                                     {"2147483647", "1", 2147483647},
                                                     {"2147483647", "2147483647", 2147483647},
                                                     {"-2147483648", "-1", -2147483647 - 1},
                                                     {"-5", "3", -2}}) {
        // Price and Special are included because they are required integers. Identifier,
        // Description and Label are text, which may be missing, so they are left out. The
        // std::string at the front is what makes the chain of + work, since two C strings cannot
        // be added.
        JsonNode node = JsonNode::Parse(std::string(R"({"ID":1,"Toll":)") + c.toll + R"(,"Free":)" + c.free +
                                        R"(,"Price":1,"Special":-1})");
        EXPECT_EQ(Dia(node).Total(), c.total) << c.toll << " + " << c.free;
    }
}

}  // namespace
}  // namespace Selvora::VxModule::Database
