#include "game/data/master/MasterData.h"

#include <string>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

namespace {

using Dravo::Json::JsonNode;

// A member that is neither a list nor an object: it counts nothing, yet enumerates as one absent
// node (an empty list or object enumerates as nothing).
bool IsScalar(const JsonNode& member) { return member.Count() == 0 && member.begin() != member.end(); }

// Builds one table and stores it only once all of its rows are built, so a failure that escapes
// leaves it absent.
template <typename Row>
void ReadTable(const JsonNode& root, std::string_view key, MasterData::Table<Row>& table) {
    const JsonNode member = root[key];
    std::vector<Row> rows;
    if (member.IsNull()) {
        // A table the server left out or sent as null has no rows; reading it as one absent row
        // would give an all-default row with id 0 that lookups by 0 then match.
    } else if (IsScalar(member)) {
        RecordReading::LogFailure("Master table " + std::string(key) + " is not a list; read as empty");
    } else {
        rows.reserve(static_cast<std::size_t>(member.Count()));
        for (JsonNode element : member) rows.emplace_back(element);
    }
    table = std::move(rows);
}

}  // namespace

MasterData::MasterData(const JsonNode& jsonNode) {
    RecordReading::Run([&] {
        ReadTable(jsonNode, "Characters", characters_);
        ReadTable(jsonNode, "CharacterProfiles", characterProfiles_);
        ReadTable(jsonNode, "CharacterDetails", characterDetails_);
        ReadTable(jsonNode, "TalkPoints", talkPoints_);
        ReadTable(jsonNode, "CharmLevels", charmLevels_);
        ReadTable(jsonNode, "GameScenes", gameScenes_);
        ReadTable(jsonNode, "MissionTypes", missionTypes_);
        ReadTable(jsonNode, "OrderMissions", orderMissions_);
        ReadTable(jsonNode, "OrderMissionItems", orderMissionItems_);
        ReadTable(jsonNode, "Dias", dias_);
        ReadTable(jsonNode, "ItemTypes", itemTypes_);
        ReadTable(jsonNode, "Items", items_);
        ReadTable(jsonNode, "MoneyItems", moneyItems_);
        ReadTable(jsonNode, "OrderItems", orderItems_);
        ReadTable(jsonNode, "PositionLists", positionLists_);
        ReadTable(jsonNode, "ScenarioLevels", scenarioLevels_);
        ReadTable(jsonNode, "StaffTypes", staffTypes_);
        ReadTable(jsonNode, "StaffLevels", staffLevels_);
        ReadTable(jsonNode, "Staffs", staffs_);
        ReadTable(jsonNode, "StaffLimitItems", staffLimitItems_);
        ReadTable(jsonNode, "ShopStaffs", shopStaffs_);
        ReadTable(jsonNode, "LoginBonusTypes", loginBonusTypes_);
        ReadTable(jsonNode, "LoginBonus", loginBonuses_);
        ReadTable(jsonNode, "LoginBonusItems", loginBonusItems_);
        ReadTable(jsonNode, "Works", works_);
        ReadTable(jsonNode, "Enemies", enemies_);
        ReadTable(jsonNode, "EnemyLevels", enemyLevels_);
        ReadTable(jsonNode, "ShopEpisodes", shopEpisodes_);
        ReadTable(jsonNode, "Avatars", avatars_);
        ReadTable(jsonNode, "ShopAvatars", shopAvatars_);
        ReadTable(jsonNode, "AdTypes", adTypes_);
        ReadTable(jsonNode, "TapGames", tapGames_);
        ReadTable(jsonNode, "TapPoints", tapPoints_);
        ReadTable(jsonNode, "Episodes", episodes_);
        ReadTable(jsonNode, "EpisodeAvatars", episodeAvatars_);
        ReadTable(jsonNode, "EpisodeAvatarMaterials", episodeAvatarMaterials_);
        ReadTable(jsonNode, "Chapters", chapters_);
        ReadTable(jsonNode, "WorkItems", workItems_);
        ReadTable(jsonNode, "BillingEpisodes", billingEpisodes_);
        ReadTable(jsonNode, "StillVoiceSettings", stillVoiceSettings_);
    });
}

}  // namespace Selvora::VxModule::Database
