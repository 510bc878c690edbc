#include "tools/sample-data/SamplePlayer.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/sample-data/DocumentBuilder.h"
#include "tools/sample-data/SampleMaster.h"
#include "tools/sample-data/SampleTables.h"

namespace Tools::SampleData {

namespace {

using M = SampleMaster;

// Id ranges of the sample master document that the player's rows point into.
constexpr int kItems = 168;  // "Items"; 23..62 are presents, 63..122 costume materials
constexpr int kPresentItemFirst = 23;
constexpr int kWorks = 30;  // "Works", MaxRelease = 1 + id % 4
constexpr int kBillingPerCharacter = 5;
constexpr int kStillVoicesPerCharacter = 35;
constexpr int kTalksPerCharacter = 20;
constexpr int kOrderMissions = 200;
constexpr int kMissionTypes = 6;
constexpr int kAdCategories = 8;
constexpr int kGachaTypes = 3;
constexpr int kEpisodeAvatars = M::Characters * M::Chapters;  // costumes 1..60, one per chapter

std::string Format(const char* pattern, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// The comma list "first,...,last".
std::string Range(int first, int last, int step = 1) {
    std::string list;
    for (int id = first; id <= last; id += step) list += (list.empty() ? "" : ",") + std::to_string(id);
    return list;
}

template <typename Fill>
void Collection(DocumentBuilder& w, std::string_view key, int rows, Fill fill) {
    w.Key(key).BeginArray();
    for (int i = 1; i <= rows; ++i) {
        w.BeginObject();
        fill(i);
        w.EndObject();
    }
    w.EndArray();
}

void Profile(DocumentBuilder& w, const WorldShape& v) {
    w.Key("User").BeginObject();
    w.Field("ID", v.userId).Field("Uid", Format("sample-uid-%lld", static_cast<long long>(v.userId)));
    w.Field("Name", v.playerName);
    w.Field("CharacterID", v.Character(1)).Field("UrageCharacterID", v.Character(2));
    w.Field("DiaToll", 300).Field("DiaFree", 1200).Field("Money", 25000).Field("CharaTicket", 2);
    w.Field("TicketConsumptionTime", "2024-01-01 08:30:00").Field("PuzzleNum", 3);
    w.Field("PuzzleConsumptionTime", "")
        .Field("OnetimeToken", Format("sample-token-%lld", static_cast<long long>(v.userId)))
        .Field("TutorialFlg", 99);
    w.EndObject();
}

void CharacterCollections(DocumentBuilder& w, const WorldShape& v) {
    // Character c has played the first 10 * (7 - c) story steps; the favourite is furthest on.
    Collection(w, "UserCharacters", M::Characters, [&](int c) {
        const int played = 10 * (M::Characters + 1 - c);
        w.Field("CharacterID", v.Character(c)).Field("ScenarioLevelID", played);
        w.Field("FavorabilityRating", 10 * played + 5).Field("DegreeOfContribution", 5 * played + 3);
        w.Field("PremiumList", c % 2 == 1 ? Range(10, played, 10) : "");
        w.Field("PlayScenarioList", Range(1, played));
        // The server sends no costume in each of its three ways.
        if (c <= 3) {
            w.Field("WearAvatarID", v.Avatar((c - 1) * M::Chapters + 1));
        } else if (c == 4) {
            w.Field("WearAvatarID", "");
        } else if (c == 5) {
            w.NullField("WearAvatarID");
        }
    });
    Collection(w, "UserLevels", 1, [&](int) {
        w.Field("TotalMoney", 182000).Field("PositionLevel", 8).Field("MemberLevel", 6);
        w.Field("CharmLevel", 12).Field("CharmExp", 340).Field("WorkLevel", 15).Field("WorkExp", 1234);
    });
}

void HoldingCollections(DocumentBuilder& w, const WorldShape& v) {
    // The first 22 items (one of each type, the second money item and the gacha ticket), then
    // every fifth item after them.
    w.Key("UserItems").BeginArray();
    for (int id = 1; id <= kItems; id = id < 22 ? id + 1 : id + 5) {
        w.BeginObject().Field("ItemID", v.Item(id)).Field("Value", id % 7 == 0 ? 0 : 3 * id % 50 + 1).EndObject();
    }
    w.EndArray();

    // 24 staff members, every fifth; the first eight work at the first four works.
    Collection(w, "UserStaffs", 24, [&](int i) {
        const int staff = 5 * i - 4, rare = (staff - 1) % M::Rares + 1;
        w.Field("StaffID", v.Staff(staff)).Field("Level", 1 + (i * 7) % (20 + 10 * rare));
        w.Field("LimitBreakNum", i % 5).Field("Exp", 40 * i).Field("Hp", 100 + staff);
        if (i <= 8) {
            w.Field("UserWorkID", (i + 1) / 2);
            w.Field("StartDays", "2024-01-01 07:00:00");
            // Staff 1 finished at 08:30; the others end at 10:00 and later.
            w.Field("EndDays", i == 1 ? "2024-01-01 08:30:00" : Format("2024-01-01 %02d:00:00", 9 + i));
        } else {
            w.Field("StartDays", "").Field("EndDays", "");
        }
        // Staff 46 fought a puzzle battle at 08:00 and still rests at 09:00.
        w.Field("PuzzleStartDays", i == 10 ? "2024-01-01 08:00:00" : i == 11 ? "2023-12-31 22:00:00" : "");
        w.Field("Power", 10 + staff % 20).Field("Intelligence", 10 + staff % 15);
        w.Field("Charm", 10 + staff % 25).Field("Technology", 10 + staff % 12);
        if (i % 3 != 0) w.Field("Recovery", 5 + i);
        w.Field("CharacteristicPow", i % 4).Field("CharacteristicInt", i % 3);
        w.Field("CharacteristicCha", i % 2).Field("CharacteristicTec", 0);
    });
    Collection(w, "UserWorks", 8, [&](int i) {
        const int work = 1 + (i - 1) * (kWorks / 8);
        w.Field("ID", i).Field("WorkID", work).Field("ReleaseCount", 1 + work % 4);
    });
}

void BoxCollections(DocumentBuilder& w, const WorldShape& v) {
    // Items, staff, costumes and stills in turn; the arrival times step back an hour each.
    Collection(w, "UserPresents", 12, [&](int i) {
        w.Field("ID", 500 + i);
        switch (i % 4) {
            case 1:
                w.Field("ItemID", v.Item(kPresentItemFirst + i)).NullField("StaffID").Field("AvatarID", 0);
                break;
            case 2:
                w.Field("ItemID", 0).Field("StaffID", v.Staff(3 + i));
                break;
            case 3:
                w.NullField("ItemID").Field("AvatarID", v.Avatar(kEpisodeAvatars + i));
                break;
            default:
                w.Field("StillVoiceID", 16 + i);
                break;
        }
        w.Field("Value", i % 4 == 1 ? 5 : 1);
        w.Field("ReceiptDays", i == 12 ? "  " : Format("2023-12-31 %02d:15:00", 23 - i));
    });
    Collection(w, "UserGames", 1,
               [&](int) { w.Field("TapGameDays", "2023-12-31 21:00:00").Field("ClearStages", "1,2,3"); });
    // Shop costumes 61..80, and the chapter-one costumes of the first three characters.
    Collection(w, "UserProssessionAvatars", 23, [&](int i) {
        const int avatar = i <= 20 ? kEpisodeAvatars + i : (i - 21) * M::Chapters + 1;
        w.Field("UserID", v.userId).Field("AvatarID", v.Avatar(avatar)).Field("Value", i == 5 ? 0 : 1);
    });
    Collection(w, "UserFixedMessages", 5, [&](int i) {
        w.Field("ID", i);
        if (i == 5) {
            w.NullField("Message");
        } else {
            w.Field("Message", Format("お知らせ %d: 新しい衣装が入荷しました。", i));
        }
        w.Field("SendDays", Format("2023-12-%02d 12:00:00", 20 + i));
    });
}

void ProgressCollections(DocumentBuilder& w, const WorldShape& v) {
    // Each character's first talks are released; talk ids follow the master talk points.
    Collection(w, "UserTalks", M::Characters, [&](int c) {
        const int first = (c - 1) * kTalksPerCharacter + 1;
        w.Field("CharacterID", v.Character(c)).Field("TalkIds", Range(first, first + kTalksPerCharacter - 1 - 2 * c, 2));
    });
    Collection(w, "UserOrderMissions", 30, [&](int i) {
        w.Field("ID", i).Field("OrderMissionID", i * (kOrderMissions / 40));
        w.Field("ReceiptFlg", i <= 10 ? -1 : i <= 20 ? 1 : 0);
    });
    Collection(w, "UserMissionCounters", kMissionTypes, [&](int type) {
        w.Field("ID", type).Field("MissionTypeID", type).Field("Value", type == 4 ? 1520 : 7 * type);
    });
    Collection(w, "UserCharacterAvatars", M::Characters, [&](int c) {
        w.Field("CharacterID", v.Character(c)).Field("AvatarID", v.Avatar((c - 1) * M::Chapters + 1)).Field("Value", 1);
    });
    Collection(w, "UserBillingEpisodes", 6, [&](int i) {
        // The first two paid episodes of the first three characters.
        const int episode = ((i - 1) / 2) * kBillingPerCharacter + (i - 1) % 2 + 1;
        w.Field("ID", i).Field("BillingEpisodeID", episode).Field("Value", 1);
    });
    Collection(w, "UserStillVoices", 12, [&](int i) {
        // Two stills with voice per character (category 3 starts at the 16th entry of each).
        const int setting = ((i - 1) / 2) * kStillVoicesPerCharacter + 16 + (i - 1) % 2;
        w.Field("ID", i).Field("StillVoiceSettingID", setting).Field("Value", 1);
    });
    Collection(w, "UserExCoins", kGachaTypes,
               [&](int type) { w.Field("ID", type).Field("GachaTypeID", type).Field("Value", 30 * type); });
    // Odd categories may play now; even ones wait until later in the morning.
    Collection(w, "UserAds", kAdCategories, [&](int category) {
        w.Field("AdSettingID", category).Field("StartDays", "2024-01-01 05:00:00");
        if (category % 2 == 0) {
            w.Field("NextPlayDays", Format("2024-01-01 %02d:00:00", 9 + category / 2));
        } else if (category != kAdCategories - 1) {
            w.Field("NextPlayDays", "2024-01-01 08:00:00");
        }
    });
}

}  // namespace

std::string SamplePlayer::Write() { return Write(WorldShape::Sample()); }

std::string SamplePlayer::Write(const WorldShape& v) {
    DocumentBuilder w;
    w.BeginObject();
    w.Key("Result")
        .BeginObject()
        .Field("Status", "Success")
        .Field("Message", "")
        .Field("Code", "200")
        .EndObject();
    Profile(w, v);
    CharacterCollections(w, v);
    HoldingCollections(w, v);
    BoxCollections(w, v);
    ProgressCollections(w, v);
    w.EndObject();
    w.OrderRoot(std::array<std::string_view, 2>{"Result", "User"}, SampleTables::PlayerCollectionKeys);
    return w.Text();
}

}  // namespace Tools::SampleData
