/*
 * Generates a master document by arithmetic: rows are computed from their 1-based row number, and
 * the ids of characters, items, staff and avatars mostly go through a WorldShape, as do many
 * prices. Write opens the root object, runs the five table functions on one DocumentBuilder, then
 * has the builder order the finished root and turn it into text. Tables refer to each other by
 * repeating the same division of the row number, so a block size or row order changed in one table
 * must be changed in the tables that point to it.
 */
#include "tools/sample-data/SampleMaster.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/sample-data/DocumentBuilder.h"
#include "tools/sample-data/SampleTables.h"
#include "tools/sample-data/WorldShape.h"

namespace Tools::SampleData {

namespace {

using S = SampleMaster;

// Item type ids follow the order of the item-type names the game looks up.
constexpr std::array<const char*, S::ItemTypes> kItemTypeNames{"Money",
                                                               "Dia",
                                                               "OrderCard",
                                                               "ClubTicket",
                                                               "TicketRecovery",
                                                               "3MatchRecovery",
                                                               "WorkTimeSaving",
                                                               "CharacterChange",
                                                               "TapTimeSaving",
                                                               "Present",
                                                               "AvatarMaterial",
                                                               "Charm",
                                                               "LimitBreak",
                                                               "CharacteristicRed",
                                                               "CharacteristicBlue",
                                                               "CharacteristicGreen",
                                                               "CharacteristicYellow",
                                                               "Staff",
                                                               "WorkExp",
                                                               "CharmExp",
                                                               "GachaTicket"};
// These are 1-based positions in kItemTypeNames, so inserting a name moves the numbers after it.
// The four Characteristic types must stay next to each other, because the code reaches them as
// kTypeCharacteristicRed + 0..3.
constexpr int kTypeMoney = 1, kTypePresent = 10, kTypeAvatarMaterial = 11, kTypeCharm = 12,
              kTypeLimitBreak = 13, kTypeCharacteristicRed = 14, kTypeGachaTicket = 21;

// Items 1..20 are the first item of types 1..20, 21 a second money item, 22 the gacha ticket
// (the ad rewards name items 2, 12 and 22); the blocks below follow.
constexpr int kPresentFirst = 23, kPresentCount = 40;
// Each block starts where the one before ends, so a changed count moves all later blocks.
// Materials run 63..122.
constexpr int kMaterialFirst = kPresentFirst + kPresentCount, kMaterialCount = 60;
// Limit break items run 123..142.
constexpr int kLimitFirst = kMaterialFirst + kMaterialCount, kLimitCount = 20;
// Characteristic items run 143..158, which makes four of each of the four types.
constexpr int kCharacteristicFirst = kLimitFirst + kLimitCount, kCharacteristicCount = 16;
// Charms run 159..168.
constexpr int kCharmFirst = kCharacteristicFirst + kCharacteristicCount, kCharmCount = 10;
// The last place rather than one past it: 159 + 10 - 1 = 168, which is also the number of rows in
// Items.
constexpr int kItemCount = kCharmFirst + kCharmCount - 1;

constexpr int kStaffTypes = 4;
constexpr int kBillingPerCharacter = 5;
constexpr int kTalksPerCharacter = 20;
constexpr int kEpisodeAvatars = S::Characters * S::Chapters;  // one per chapter, its last episode
constexpr int kDefaultCostume = 384;

// The arguments pass through C varargs, so a std::string has to be handed over as c_str(). Results
// are cut at 255 bytes, counted in bytes and not in characters; a kana or kanji takes three in
// UTF-8.
std::string Format(const char* pattern, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// Gives the row number the Episodes table uses for the same episode, so the two formulas must
// change together. With 10 chapters of 5 episodes, for instance, character 2, chapter 3, episode 4
// is 50 + 10 + 4 = 64.
int EpisodeId(int character, int chapter, int episode) {
    return (character - 1) * S::Chapters * S::EpisodesPerChapter + (chapter - 1) * S::EpisodesPerChapter +
           episode;
}

// The row of ScenarioLevels for this step. No character enters into it, because that ladder is
// shared by all of them.
int ScenarioLevelId(int chapter, int episode) { return (chapter - 1) * S::EpisodesPerChapter + episode; }

// Takes the place of an item in the Items table, not the id that v.Item makes of it. The tests run
// upwards and each relies on the ones before, so their order matters. In the characteristic block
// the type changes with every item: 143 is 14, 146 is 17 and 147 is 14 again.
int ItemTypeOf(int item) {
    if (item <= 20) return item;
    if (item == 21) return kTypeMoney;
    if (item == 22) return kTypeGachaTicket;
    if (item < kMaterialFirst) return kTypePresent;
    if (item < kLimitFirst) return kTypeAvatarMaterial;
    if (item < kCharacteristicFirst) return kTypeLimitBreak;
    if (item < kCharmFirst) return kTypeCharacteristicRed + (item - kCharacteristicFirst) % 4;
    return kTypeCharm;
}

// The comma list of the ids of the characters at these places.
std::string Wearers(const WorldShape& v, std::initializer_list<int> places) {
    std::string list;
    for (int c : places) list += (list.empty() ? "" : ",") + std::to_string(v.Character(c));
    return list;
}

// Writes one table: `rows` elements, each an object filled by `fill(i)` for i = 1..rows, the whole
// run `repeat` times over.
template <typename Fill>
void Table(DocumentBuilder& w, int repeat, std::string_view key, int rows, Fill fill) {
    w.Key(key).BeginArray();
    // Every round starts again at row 1, so a repeated table holds the same rows with the same
    // ids: 3 rows with repeat 2 give 1, 2, 3, 1, 2, 3. A repeat of zero leaves an empty array
    // under the key.
    for (int round = 0; round < repeat; ++round) {
        for (int i = 1; i <= rows; ++i) {
            // The row object is opened and closed here, so a fill writes fields only and may
            // return early without leaving the object open.
            w.BeginObject();
            fill(i);
            w.EndObject();
        }
    }
    w.EndArray();
}

void CharacterTables(DocumentBuilder& w, int repeat, const WorldShape& v) {
    Table(w, repeat, "Characters", S::Characters, [&](int c) {
        // Rows count from 1 and the seeds from 0. v.characters therefore needs an entry for each
        // of the S::Characters rows.
        const WorldShape::CharacterSeed& seed = v.characters[c - 1];
        w.Field("ID", v.Character(c)).Field("Name", seed.name).Field("Nickname", seed.nickname).Field("Spell", seed.spell);
        w.Field("PrefabName", Format("Chara_%s", seed.spell.c_str())).Field("HtmlColor", seed.color);
        w.Field("SelectablePeriod", 0).Field("StartDays", "2023-04-01 00:00:00");
        // The last character has an empty end date, so the table holds both forms of the field.
        w.Field("EndDays", c == S::Characters ? "" : "2099-12-31 23:59:59");
    });
    // Eight profiles per character, each tied to an even talk of that character's block of twenty.
    // Row 10 is character 2, profile 2, with TalkID 20 + 4 = 24. The highest offset is 16, so the
    // ids stay within the rows of TalkPoints.
    Table(w, repeat, "CharacterProfiles", S::Characters * 8, [&](int i) {
        const int c = (i - 1) / 8 + 1, k = (i - 1) % 8 + 1;
        w.Field("CharacterID", v.Character(c)).Field("TalkID", (c - 1) * kTalksPerCharacter + k * 2);
        w.Field("Title", Format("プロフィール %d", k));
        w.Field("Contents", Format("%s の話 %d: 放課後は衣装づくりに夢中。", v.characters[c - 1].nickname.c_str(), k));
    });
    // The 35 and 16 below mirror the layout of StillVoiceSettings, where places 1..15 of a
    // character's 35 entries belong to categories 1 and 2. Character 2 gets 35 + 16 = 51. If the
    // split there changes, this must follow.
    Table(w, repeat, "CharacterDetails", S::Characters, [&](int c) {
        // Each character's detail shows its first still-and-voice entry of category 3.
        w.Field("ID", c).Field("CharacterID", v.Character(c)).Field("StillVoiceID", (c - 1) * 35 + 16);
        w.Field("Detail", Format("%s の紹介文。部のムードメーカー。", v.characters[c - 1].name.c_str()));
    });
    Table(w, repeat, "TalkPoints", S::Characters * kTalksPerCharacter,
          [&](int i) { w.Field("ID", i).Field("CharacterPoint", 5 + i % 10); });
    // The experience needed grows with the square of the level: 51 at level 1, 15000 at level 100.
    // TapPoints covers the same 100 levels.
    Table(w, repeat, "CharmLevels", 100,
          [&](int i) { w.Field("ID", i).Field("Level", i).Field("NextExp", 50 * i + i * i); });
    static constexpr std::array<const char*, 12> kScenes{"Initialize", "Title",   "Home", "Club",
                                                         "Story",      "Staff",   "Work", "Puzzle",
                                                         "TapGame",    "Atelier", "Shop", "Gacha"};
    Table(w, repeat, "GameScenes", static_cast<int>(kScenes.size()),
          [&](int i) { w.Field("ID", i).Field("Scene", kScenes[static_cast<std::size_t>(i - 1)]); });
}

void MissionAndItemTables(DocumentBuilder& w, int repeat, const WorldShape& v) {
    static constexpr std::array<const char*, 6> kMissionTypes{"Login", "Order",  "Work",
                                                              "Tap",   "Puzzle", "Gacha"};
    Table(w, repeat, "MissionTypes", static_cast<int>(kMissionTypes.size()),
          [&](int i) { w.Field("ID", i).Field("Name", kMissionTypes[static_cast<std::size_t>(i - 1)]); });
    Table(w, repeat, "OrderMissions", 200, [&](int i) {
        // The 6 is the size of kMissionTypes; a type added there needs it raised too. Mission 8
        // gets type 2, "Order", and its count of 24 appears both in the description and in Value.
        const int type = (i - 1) % 6 + 1;
        w.Field("ID", i).Field("Title", Format("ミッション %d", i));
        w.Field("Description",
                Format("%s を %d 回こなそう", kMissionTypes[static_cast<std::size_t>(type - 1)], i * 3));
        w.Field("MissionTypeID", type).Field("Value", i * 3);
    });
    // Every mission has one reward; the first hundred a second one, every tenth of those a staff member.
    Table(w, repeat, "OrderMissionItems", 300, [&](int i) {
        // Rows 1..200 are the first rewards of missions 1..200, rows 201..300 the second rewards
        // of missions 1..100.
        const int mission = i <= 200 ? i : i - 200;
        w.Field("ID", i);
        // Row 210 belongs to mission 10 and gives staff member 1, row 300 gives staff member 10.
        // These rows write ItemID as null, while the item rows leave the StaffID key out
        // altogether.
        if (i > 200 && mission % 10 == 0) {
            w.NullField("ItemID").Field("StaffID", v.Staff(mission / 10)).Field("Value", 1);
        } else {
            // First rewards rotate through items 1..3. Second rewards come from the present block,
            // where the remainder keeps the place within 23..62.
            w.Field("ItemID", v.Item(i <= 200 ? 1 + (i % 3) : kPresentFirst + mission % kPresentCount))
                .Field("Value", 10 * (i % 7 + 1));
        }
        w.Field("OrderMissionID", mission);
    });
    Table(w, repeat, "Dias", 8, [&](int i) {
        static constexpr std::array<int, 8> kToll{60, 300, 980, 1960, 3600, 6000, 120, 500};
        // The other amounts derive from the toll: a toll of 60 gives 6 free and a base price of
        // 120. The last two tolls, 120 and 500, are the packs marked Special, which is why the
        // list is not in ascending order.
        const int toll = kToll[static_cast<std::size_t>(i - 1)];
        w.Field("ID", i).Field("Toll", toll).Field("Free", toll / 10).Field("Price", v.Price(toll * 2));
        w.Field("Identifier", Format("club.dia.pack%02d", i)).Field("Special", i > 6 ? 1 : -1);
        w.Field("Description", Format("ダイヤ %d 個", toll)).Field("Label", i > 6 ? "初回限定" : "");
    });
    Table(w, repeat, "ItemTypes", S::ItemTypes,
          [&](int i) { w.Field("ID", i).Field("Name", kItemTypeNames[static_cast<std::size_t>(i - 1)]); });
    Table(w, repeat, "Items", kItemCount, [&](int i) {
        const int type = ItemTypeOf(i);
        // Of all places, just items 4..9 have these types, since the later blocks and items 21 and
        // 22 have others. They are the items with ShopFlg 1 and a Dia price.
        const bool shop = type >= 4 && type <= 9;
        w.Field("ID", v.Item(i)).Field("Name",
                               Format("%s %d", kItemTypeNames[static_cast<std::size_t>(type - 1)], v.Item(i)));
        w.Field("ImageID", Format("item_%03d", i))
            .Field("ItemTypeID", type)
            .Field("Value", shop ? 1 + i % 3 : 1);
        // Shop items cost dia, from 50 for item 4 to 200 for item 7, and presents cost money, such
        // as 730 for item 23. The remaining types pass 0 as base for both.
        w.Field("Dia", v.Price(shop ? 50 * (1 + i % 4) : 0)).Field("Money", v.Price(type == kTypePresent ? 500 + 10 * i : 0));
        // Characteristic items give 1 to 5 points depending on their place, type 9 gives a flat
        // 10. The range test counts on the four characteristic types being consecutive.
        w.Field("UpPoint", type >= kTypeCharacteristicRed && type <= kTypeCharacteristicRed + 3 ? 1 + i % 5
                           : type == 9                                                          ? 10
                                                                                                : 0);
        w.Field("Description", Format("アイテム %d の説明。大事に使おう。", i))
            .Field("ShopFlg", shop ? 1 : 0);
    });
    Table(w, repeat, "MoneyItems", 10, [&](int i) {
        w.Field("ID", i)
            .Field("Level", i)
            .Field("Dia", 10 * i)
            .Field("Money", 1000 * i)
            .Field("Rate", 100 + i);
    });
    // Each order is offered in a run of three chapters; a few in one chapter only.
    Table(w, repeat, "OrderItems", 60, [&](int i) {
        const int first = (i - 1) % S::Chapters + 1;
        std::string releases = std::to_string(first);
        // Orders divisible by five keep their single chapter. For the others the run is cut off at
        // the last chapter instead of wrapping round: with 10 chapters, order 4 gets "4,5,6" and
        // order 9 gets "9,10".
        if (i % 5 != 0) {
            for (int k = 1; k <= 2 && first + k <= S::Chapters; ++k) releases += Format(",%d", first + k);
        }
        w.Field("ID", i)
            .Field("Name", Format("オーダー %d", i))
            .Field("IconName", Format("order_icon_%02d", i % 12));
        w.Field("Value", 1 + i % 3).Field("UpPoint", 5 + i % 6).Field("Releases", releases);
        w.Field("ImageName", Format("order_%03d", i));
    });
}

void LadderAndStaffTables(DocumentBuilder& w, int repeat, const WorldShape& v) {
    // The top levels end beyond 2^31 total work.
    Table(w, repeat, "PositionLists", S::PlayerLevels, [&](int i) {
        // The cast stands on the first factor, so each multiplication is done in 64 bits. In a
        // 32-bit int the product would overflow from level 163 on, where it is 2,165,373,500.
        w.Field("ID", i).Field("Level", i).Field("NextWork", static_cast<std::int64_t>(500) * i * i * i);
    });
    Table(w, repeat, "ScenarioLevels", S::Chapters * S::EpisodesPerChapter, [&](int i) {
        // The reverse of ScenarioLevelId: the episode runs fastest, so that i is the id the
        // function computes for this chapter and episode.
        const int chapter = (i - 1) / S::EpisodesPerChapter + 1,
                  episode = (i - 1) % S::EpisodesPerChapter + 1;
        w.Field("ID", i).Field("Chapter", chapter).Field("Episode", episode);
        w.Field("FavorabilityRating", 10 * i).Field("DegreeOfContribution", 5 * i);
    });
    static constexpr std::array<std::array<const char*, 2>, kStaffTypes> kStaffTypeSeeds{
        {{"パワー", "e2557a"}, {"クール", "4a7bd8"}, {"ナチュラル", "3cb371"}, {"ポップ", "f0c020"}}};
    Table(w, repeat, "StaffTypes", kStaffTypes, [&](int i) {
        const auto& seed = kStaffTypeSeeds[static_cast<std::size_t>(i - 1)];
        w.Field("ID", i).Field("Name", seed[0]).Field("TypeColor", seed[1]);
    });
    Table(w, repeat, "StaffLevels", S::Rares * S::StaffLevelsPerRare, [&](int i) {
        // The level runs fastest within a rarity. The integer divisions below make Specialty rise
        // once in ten levels and Disadvantage once in twenty: rarity 2 at level 25 has 100 + 20 +
        // 2 = 122 and 50 + 10 + 1 = 61.
        const int rare = (i - 1) / S::StaffLevelsPerRare + 1, level = (i - 1) % S::StaffLevelsPerRare + 1;
        w.Field("ID", i).Field("Rare", rare).Field("Level", level).Field("NextExp", 100 * level + 50 * rare);
        w.Field("Specialty", 100 + 10 * rare + level / 10).Field("Disadvantage", 50 + 5 * rare + level / 20);
    });
    Table(w, repeat, "Staffs", S::Staffs, [&](int i) {
        // Rarity changes with every staff member and the staff type after each full run of
        // rarities, so S::Rares * kStaffTypes consecutive members cover each pairing once.
        const int rare = (i - 1) % S::Rares + 1, maxLevel = 20 + 10 * rare;
        w.Field("ID", v.Staff(i)).Field("Name", Format("スタッフ %d", v.Staff(i))).Field("ImageID", Format("staff_%03d", i));
        w.Field("StaffTypeID", (i - 1) / S::Rares % kStaffTypes + 1)
            .Field("Rare", rare)
            .Field("MaxLevel", maxLevel);
        // Each limit break adds five levels: rarity 1 starts from 30 and reaches 35, 40, 45 and
        // 50. The key is a temporary string, which works because the builder's Key copies it.
        for (int k = 1; k <= 4; ++k) w.Field(Format("LimitLevel%d", k), maxLevel + 5 * k);
        w.Field("DefaultHp", 100 + i).Field("DefaultPow", 10 + i % 20).Field("DefaultInt", 10 + i % 15);
        w.Field("DefaultCharm", 10 + i % 25)
            .Field("Comment", Format("スタッフ %d のひとこと。よろしくお願いします!", i));
        // Only the shop's staff carry a price.
        if (i % 4 == 0) w.Field("Dia", v.Price(100 * rare)).Field("ShopFlg", 1);
    });
    // Two materials per limit break, four breaks per staff member.
    Table(w, repeat, "StaffLimitItems", S::Staffs * 4 * 2, [&](int i) {
        // Eight rows belong to a staff member, two to each break. Rows 11 and 12 are both staff
        // member 2, break 2, with values 4 and 2, as odd rows ask for double. The items cycle
        // through the limit break block independently of the staff member.
        const int staff = (i - 1) / 8 + 1, limitBreak = (i - 1) / 2 % 4 + 1;
        w.Field("ID", i).Field("ItemID", v.Item(kLimitFirst + (i - 1) % kLimitCount)).Field("StaffID", v.Staff(staff));
        w.Field("Value", limitBreak * (1 + i % 2)).Field("LimitBreakNum", limitBreak);
    });
    // Picks every fourth staff member, the same ones that carry ShopFlg in Staffs. The last row
    // points to number 80, so S::Staffs must not fall below that.
    Table(w, repeat, "ShopStaffs", 20,
          [&](int i) { w.Field("ID", i).Field("StaffID", v.Staff(i * 4)).Field("Dia", v.Price(300)); });
}

void BonusWorkAndGameTables(DocumentBuilder& w, int repeat, const WorldShape& v) {
    Table(w, repeat, "LoginBonusTypes", 3, [&](int i) {
        static constexpr std::array<const char*, 3> kNames{"Normal", "Beginner", "Event"};
        w.Field("ID", i).Field("Name", kNames[static_cast<std::size_t>(i - 1)]);
    });
    Table(w, repeat, "LoginBonus", 6, [&](int i) {
        w.Field("ID", i)
            .Field("Name", Format("ログインボーナス %d", i))
            .Field("LoginBonusTypeID", (i - 1) % 3 + 1);
        // The first bonus has an empty end date. The others end on the 28th, a day that exists in
        // every month.
        w.Field("StartDays", Format("2024-%02d-01 00:00:00", i))
            .Field("EndDays", i == 1 ? "" : Format("2024-%02d-28 23:59:59", i));
    });
    // Seven days per bonus; the seventh day gives a staff member, shown in the calendar by the
    // gacha ticket's picture (the calendar pictures every day by its item).
    Table(w, repeat, "LoginBonusItems", 6 * 7, [&](int i) {
        // Row 14 is bonus 2, day 7, and gives staff member 10.
        const int bonus = (i - 1) / 7 + 1, day = (i - 1) % 7 + 1;
        w.Field("ID", i);
        if (day == 7) {
            w.Field("ItemID", v.Item(22)).Field("StaffID", v.Staff(bonus * 5)).Field("Value", 1);
        } else {
            // Even days give item 2 and odd days item 22, in amounts of ten times the day: day 3
            // is 30 of item 22. Unlike in OrderMissionItems, a row without a staff member says so
            // with StaffID 0.
            w.Field("ItemID", v.Item(day % 2 == 0 ? 2 : 22)).Field("StaffID", 0).Field("Value", 10 * day);
        }
        w.Field("LoginBonusID", bonus);
    });
    Table(w, repeat, "Works", 30, [&](int i) {
        w.Field("ID", i)
            .Field("Name", Format("お仕事 %d", i))
            .Field("StaffTypeID", (i - 1) % kStaffTypes + 1);
        w.Field("Minute", 30 * (1 + i % 8)).Field("Compensation", 100 * i).Field("MaxRelease", 1 + i % 4);
        w.Field("ReleaseMoney", v.Price(1000 * i)).Field("ExpansionDia", v.Price(50 + 10 * (i % 5)));
    });
    Table(w, repeat, "Enemies", 20, [&](int i) {
        w.Field("ID", i).Field("Name", Format("エネミー %d", i)).Field("ImageID", Format("enemy_%02d", i));
        // Every third enemy lacks both keys, rather than having them as null or zero.
        if (i % 3 != 0) w.Field("DefaultHp", 500 + 50 * i).Field("DefaultPow", 20 + i);
    });
    Table(w, repeat, "EnemyLevels", 100,
          [&](int i) { w.Field("Level", i).Field("Hp", 1000 + 120 * i).Field("Pow", 10 + i); });
    Table(w, repeat, "ShopEpisodes", S::Characters * S::Chapters, [&](int i) {
        // One row for the last episode of each chapter, the same episodes that have SpFlg 1 in
        // Episodes.
        const int c = (i - 1) / S::Chapters + 1, chapter = (i - 1) % S::Chapters + 1;
        w.Field("ID", i)
            .Field("CharacterID", v.Character(c))
            .Field("Chapter", chapter)
            .Field("Episode", S::EpisodesPerChapter);
        w.Field("Dia", v.Price(100 + 20 * chapter));
    });
    // Avatars 1..60 are the episode costumes, one per character and chapter, made in the atelier;
    // the rest are sold in the shop, a third of them for dia only (no "Money" key).
    Table(w, repeat, "Avatars", S::Avatars + 1, [&](int row) {
        // After them the default costume, which every character wears and nobody buys.
        if (row > S::Avatars) {
            // This id is written as it stands and does not go through v.Avatar.
            w.Field("ID", kDefaultCostume).Field("AvatarType", 1).Field("Name", "ベーシック");
            w.Field("ImageID", "avatar_384").Field("FileName", "Avatar_384");
            w.Field("CharacterList", Wearers(v, {1, 2, 3, 4, 5, 6})).Field("Dia", 0).Field("Money", 0);
            w.Field("Info", "").Field("Description", "はじめの衣装。").Field("ShopFlg", 0);
            // Leaves just this row; Table still closes its object.
            return;
        }
        const int i = row;
        const bool episode = i <= kEpisodeAvatars;
        std::string wearers;
        if (episode) {
            // The character follows from the avatar's place in the same way as in EpisodeAvatars,
            // so costume and episode belong to the same character. With 10 chapters, avatar 23 is
            // worn by character 3.
            wearers = Wearers(v, {(i - 1) / S::Chapters + 1});
        } else if (i % 10 == 0) {
            wearers = Wearers(v, {1, 2, 3, 4, 5, 6});
        } else {
            // The second wearer is two places after the first, wrapping round, so with six
            // characters the two differ. Avatar 61 goes to 2 and 4. Avatar 65 goes to 6 and 2, so
            // the list is not sorted.
            const int a = i % S::Characters + 1, b = (i + 2) % S::Characters + 1;
            wearers = i % 2 == 0 ? Wearers(v, {a}) : Wearers(v, {a, b});
        }
        w.Field("ID", v.Avatar(i)).Field("AvatarType", (i - 1) % 7 + 1).Field("Name", Format("コスチューム %d", v.Avatar(i)));
        w.Field("ImageID", Format("avatar_%03d", i)).Field("FileName", Format("Avatar_%03d", i));
        w.Field("CharacterList", wearers).Field("Dia", v.Price(episode ? 0 : 100 + 10 * (i % 9)));
        // Episode costumes pass a base price of 0 for both currencies. Among the others, those
        // divisible by three, such as 63, have no Money key at all.
        if (episode || i % 3 != 0) w.Field("Money", v.Price(episode ? 0 : 2000 + 100 * (i % 11)));
        w.Field("Info", "").Field("Description", Format("コスチューム %d の説明。", i));
        w.Field("ShopFlg", episode ? 0 : 1);
    });
    // Starts right after the episode costumes. S::Avatars must reach at least 40 past
    // kEpisodeAvatars for each row to have its avatar.
    Table(w, repeat, "ShopAvatars", 40,
          [&](int i) { w.Field("ID", i).Field("AvatarID", v.Avatar(kEpisodeAvatars + i)); });
    Table(w, repeat, "AdTypes", 8, [&](int i) {
        static constexpr std::array<const char*, 8> kNames{"Akiba", "Cafe",    "Puzzle", "Work",
                                                           "Login", "Atelier", "Gacha",  "Tap"};
        w.Field("ID", i).Field("FrequencyType", 1 + i % 2).Field("FrequencyValue", 3 + i);
        w.Field("Name", kNames[static_cast<std::size_t>(i - 1)]);
    });
    // One more enemy every twenty levels: 3 up to level 19, 4 from level 20.
    Table(w, repeat, "TapGames", S::PlayerLevels, [&](int i) { w.Field("Level", i).Field("EnemyNum", 3 + i / 20); });
    Table(w, repeat, "TapPoints", 100 * 3, [&](int i) {
        // Three rows per charm level, five points apart: level 2 has 20, 25 and 30.
        const int charm = (i - 1) / 3 + 1;
        w.Field("ID", i).Field("CharmLevel", charm).Field("Point", 10 * charm + 5 * ((i - 1) % 3));
    });
}

void StoryTables(DocumentBuilder& w, int repeat, const WorldShape& v) {
    Table(w, repeat, "Episodes", S::Characters * S::Chapters * S::EpisodesPerChapter, [&](int i) {
        // Episode runs fastest, then chapter, then character. This undoes EpisodeId, and
        // EpisodeAvatars relies on both agreeing.
        const int c = (i - 1) / (S::Chapters * S::EpisodesPerChapter) + 1;
        const int chapter = (i - 1) / S::EpisodesPerChapter % S::Chapters + 1;
        const int episode = (i - 1) % S::EpisodesPerChapter + 1;
        w.Field("ID", i).Field("CharacterID", v.Character(c)).Field("Chapter", chapter).Field("Episode", episode);
        w.Field("Background", Format("bg_%02d", (i - 1) % 24 + 1))
            .Field("StillName", Format("still_%s_%03d", v.characters[c - 1].spell.c_str(), i));
        w.Field("SpFlg", episode == S::EpisodesPerChapter ? 1 : 0);
    });
    Table(w, repeat, "EpisodeAvatars", kEpisodeAvatars, [&](int i) {
        const int c = (i - 1) / S::Chapters + 1, chapter = (i - 1) % S::Chapters + 1;
        w.Field("ID", i).Field("AvatarID", v.Avatar(i)).Field("CharacterID", v.Character(c));
        // Points to the chapter's last episode. With 10 chapters of 5 episodes, costume 23 is
        // character 3, chapter 3, and gets 100 + 10 + 5 = 115.
        w.Field("EpisodeBaseID", EpisodeId(c, chapter, S::EpisodesPerChapter));
    });
    Table(w, repeat, "EpisodeAvatarMaterials", kEpisodeAvatars * 3, [&](int i) {
        // Three materials per costume, in amounts of 1, 2 and 3. Costume 2 takes items 66, 67 and
        // 68. After twenty costumes the sixty materials are used up and costume 21 starts again at
        // 63.
        const int costume = (i - 1) / 3 + 1;
        w.Field("ID", i)
            .Field("EpisodeAvatarID", costume)
            .Field("ItemID", v.Item(kMaterialFirst + (i - 1) % kMaterialCount));
        w.Field("Value", 1 + (i - 1) % 3);
    });
    Table(w, repeat, "Chapters", S::Characters * S::Chapters, [&](int i) {
        const int c = (i - 1) / S::Chapters + 1, chapter = (i - 1) % S::Chapters + 1;
        w.Field("ID", i).Field("CharacterID", v.Character(c)).Field("Chapter", chapter);
        w.Field("Title", Format("第%d章 %sと衣装の約束", chapter, v.characters[c - 1].nickname.c_str()));
    });
    Table(w, repeat, "WorkItems", 60, [&](int i) {
        // Two rewards for each of the 30 works. The presents wrap after forty rows, so work 21
        // gives the same two as work 1.
        w.Field("ID", i)
            .Field("WorkID", (i - 1) / 2 + 1)
            .Field("ItemID", v.Item(kPresentFirst + (i - 1) % kPresentCount));
        w.Field("Value", 1 + i % 3);
    });
    Table(w, repeat, "BillingEpisodes", S::Characters * kBillingPerCharacter, [&](int i) {
        // Row i is also the id that category 2 of StillVoiceSettings computes, so the five per
        // character must stay in step with its places 11..15.
        const int c = (i - 1) / kBillingPerCharacter + 1, k = (i - 1) % kBillingPerCharacter + 1;
        w.Field("ID", i).Field("CharacterID", v.Character(c)).Field("Title", Format("特別編 %d", k));
        w.Field("ScenarioLabel", Format("%s_Billing%02d", v.characters[c - 1].spell.c_str(), k));
        w.Field("ImageID", Format("billing_%02d", i));
    });
    // Per character, 35 entries: 10 of category 1 (the last step of each chapter), 5 of category 2
    // (its paid episodes), then 10 stills with voice, 5 stills and 5 voices.
    Table(w, repeat, "StillVoiceSettings", S::Characters * 35, [&](int i) {
        const int c = (i - 1) / 35 + 1, k = (i - 1) % 35 + 1;
        // The bounds are the running totals of the group sizes 10, 5, 10, 5 and 5, adding up to
        // the 35 rows per character. CharacterDetails depends on category 3 starting at place 16.
        const int category = k <= 10 ? 1 : k <= 15 ? 2 : k <= 25 ? 3 : k <= 30 ? 4 : 5;
        const std::string spellIndex = Format("%s_%02d", v.characters[c - 1].spell.c_str(), k);
        w.Field("ID", i).Field("CategoryID", category).Field("CharacterID", v.Character(c));
        // The place k doubles as the chapter number here, which ties the bound of 10 above to the
        // number of chapters.
        if (category == 1) w.Field("ScenarioLevelID", ScenarioLevelId(k, S::EpisodesPerChapter));
        // Under the same key this is a row of BillingEpisodes and not of ScenarioLevels: character
        // 2 at place 11 gets 5 + 1 = 6. Categories 3 to 5 have no ScenarioLevelID key.
        if (category == 2) w.Field("ScenarioLevelID", (c - 1) * kBillingPerCharacter + (k - 10));
        // Category 5 has a voice without a still, category 4 a still without a voice. The absent
        // side is written as null, so the file name keys are present in every row.
        if (category == 5) {
            w.NullField("StillFileName");
        } else {
            w.Field("StillFileName", Format("still_%s", spellIndex.c_str()));
        }
        if (category == 4) {
            w.NullField("VoiceFileName").NullField("VoiceContents");
        } else {
            w.Field("VoiceFileName", Format("voice_%s", spellIndex.c_str()))
                .Field("VoiceContents", Format("「今日もよろしくね!」(%d)", k));
        }
    });
}

}  // namespace

std::string SampleMaster::Write(int repeat) { return Write(WorldShape::Sample(), repeat); }

std::string SampleMaster::Write(const WorldShape& v, int repeat) {
    DocumentBuilder w;
    w.BeginObject();
    w.Key("Result")
        .BeginObject()
        .Field("Status", "Success")
        .Field("Message", "")
        .Field("Code", "200")
        .EndObject();
    // The tables in the order the client reads them.
    CharacterTables(w, repeat, v);         // 1-6
    MissionAndItemTables(w, repeat, v);    // 7-14
    LadderAndStaffTables(w, repeat, v);    // 15-21
    BonusWorkAndGameTables(w, repeat, v);  // 22-33
    StoryTables(w, repeat, v);             // 34-40
    // Closing the root is what stores the finished object in the builder. OrderRoot and Text work
    // on that stored value, so they have to come after it.
    w.EndObject();
    // The tables in the order the client reads them.
    w.OrderRoot(std::array<std::string_view, 1>{"Result"}, SampleTables::MasterTableKeys);
    // Reached only if the tables written and MasterTableKeys match exactly, since OrderRoot throws
    // otherwise. A new table therefore needs its key in that list as well.
    return w.Text();
}

}  // namespace Tools::SampleData
