#pragma once

#include <boost/json.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "platform/engine/Engine.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::Testing {

// The data manager's fixtures written as short rows: each row gives only the members a test cares
// about; every other required member of its table is 0 (a text list "" for OrderItems' Releases),
// so rows read whole and the log stays quiet. Stateless: a fixture takes it beside its engine
// harness and calls RegisterDataManager once its engine is made.
class DataRows {
public:
    using Table = std::pair<std::string, std::vector<std::string>>;

    // The data manager's template, so the first lookup makes it with its holders.
    static void RegisterDataManager(engine::Engine& engine) {
        VxModule::Database::DatabaseComponentHook::RegisterTemplate(engine.Resources());
    }

    static VxModule::Database::UserDataManager& User() {
        return Scripts::Utility::NuvelaData::UserDataManager();
    }
    static VxModule::Database::MasterDataManager& Master() {
        return Scripts::Utility::NuvelaData::MasterDataManager();
    }

    // An answer root holding the tables (or collections) under their keys.
    static std::string Document(const std::vector<Table>& tables) {
        boost::json::object root;
        for (const auto& [key, rows] : tables) {
            boost::json::array list;
            for (const std::string& row : rows) list.push_back(Row(key, row));
            root[key] = std::move(list);
        }
        return boost::json::serialize(root);
    }

    static std::shared_ptr<const VxModule::Database::MasterData> MasterSet(const std::vector<Table>& tables) {
        return std::make_shared<const VxModule::Database::MasterData>(RecordRows::Parse(Document(tables)));
    }
    static void SetMaster(const std::vector<Table>& tables) { Master().SetMaster(MasterSet(tables)); }

    // A collection read from an answer holding its rows under `T::RootKey`.
    template <class T>
    static std::shared_ptr<const T> Collection(std::vector<std::string> rows) {
        return std::make_shared<const T>(RecordRows::Parse(Document({{std::string(T::RootKey), std::move(rows)}})));
    }
    // A collection whose reading failed: its root key holds a text.
    template <class T>
    static std::shared_ptr<const T> Unreadable() {
        return std::make_shared<const T>(RecordRows::Parse(R"({")" + std::string(T::RootKey) + R"(":"broken"})"));
    }

private:
    static boost::json::object Row(const std::string& table, const std::string& members) {
        static const std::map<std::string, std::vector<std::string>, std::less<>> required = {
            {"Characters", {"ID", "SelectablePeriod"}},
            {"ScenarioLevels", {"ID", "Chapter", "Episode", "FavorabilityRating", "DegreeOfContribution"}},
            {"Episodes", {"ID", "CharacterID", "Chapter", "Episode", "SpFlg"}},
            {"EpisodeAvatars", {"ID", "AvatarID", "CharacterID", "EpisodeBaseID"}},
            {"EpisodeAvatarMaterials", {"ID", "EpisodeAvatarID", "ItemID", "Value"}},
            {"StillVoiceSettings", {"ID", "CategoryID"}},
            {"BillingEpisodes", {"ID", "CharacterID"}},
            {"CharacterDetails", {"ID", "CharacterID", "StillVoiceID"}},
            {"Avatars", {"ID", "AvatarType", "Dia", "ShopFlg"}},
            {"Items", {"ID", "ItemTypeID", "Value", "Dia", "Money", "UpPoint", "ShopFlg"}},
            {"ItemTypes", {"ID"}},
            {"Dias", {"ID", "Toll", "Free", "Price", "Special"}},
            {"OrderItems", {"ID", "Value", "UpPoint"}},
            {"Staffs",
             {"ID", "StaffTypeID", "Rare", "MaxLevel", "LimitLevel1", "LimitLevel2", "LimitLevel3",
              "LimitLevel4", "DefaultHp", "DefaultPow", "DefaultInt", "DefaultCharm"}},
            {"StaffLevels", {"ID", "Rare", "Level", "NextExp", "Specialty", "Disadvantage"}},
            {"StaffTypes", {"ID"}},
            {"Works",
             {"ID", "StaffTypeID", "Minute", "Compensation", "MaxRelease", "ReleaseMoney", "ExpansionDia"}},
            {"WorkItems", {"ID", "WorkID", "ItemID", "Value"}},
            {"StaffLimitItems", {"Value", "LimitBreakNum"}},
            {"UserCharacters",
             {"WearAvatarID", "CharacterID", "ScenarioLevelID", "FavorabilityRating",
              "DegreeOfContribution"}},
            {"UserItems", {"ItemID", "Value"}},
            {"UserStaffs",
             {"StaffID", "Level", "LimitBreakNum", "Exp", "Hp", "Power", "Intelligence", "Charm",
              "Technology", "CharacteristicPow", "CharacteristicInt", "CharacteristicCha",
              "CharacteristicTec"}},
            {"UserWorks", {"ID", "WorkID", "ReleaseCount"}},
            {"UserProssessionAvatars", {"UserID", "AvatarID", "Value"}},
            {"UserCharacterAvatars", {"CharacterID", "AvatarID", "Value"}},
            {"UserBillingEpisodes", {"ID", "BillingEpisodeID", "Value"}},
            {"UserStillVoices", {"ID", "StillVoiceSettingID", "Value"}},
            {"UserExCoins", {"ID", "GachaTypeID", "Value"}},
            {"UserAds", {"AdSettingID"}},
            {"UserLevels",
             {"TotalMoney", "PositionLevel", "MemberLevel", "CharmLevel", "CharmExp", "WorkLevel",
              "WorkExp"}},
        };
        boost::json::object row;
        if (const auto found = required.find(table); found != required.end()) {
            for (const std::string& key : found->second) row[key] = 0;
        }
        if (table == "OrderItems") row["Releases"] = "";
        const boost::json::value given = boost::json::parse(members);
        for (const auto& [key, value] : given.as_object()) row[key] = value;
        return row;
    }
};

// The data manager made on a fresh engine, with the short rows of DataRows and the record
// helpers of RecordRows.
class DataTest : public qx::testing::EngineTest, protected RecordRows, protected DataRows {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterDataManager(GetEngine());
    }

    void SetJapanNow(lang::DateTime japan) { SetJapanNowOn(GetEngine(), japan); }
};

}  // namespace Selvora::Testing
