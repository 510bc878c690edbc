#include "app/DataSummary.h"

#include <memory>
#include <optional>
#include <string>

#include "framework/core/container/Container.h"
#include "framework/core/json/JsonNode.h"
#include "game/data/manager/DB.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

namespace {

using Dravo::Json::JsonNode;

JsonNode ParseObject(std::string_view text, const char* what) {
    JsonNode root = JsonNode::Parse(text);
    if (root.IsNull() || root.TypeName() != "Dictionary<String,Object>") {
        throw lang::FormatException(std::string("DataSummary: the ") + what + " is not a JSON object");
    }
    return root;
}

class Lines {
public:
    static constexpr std::size_t NameWidth = 28;

    void Heading(std::string_view title) {
        text_ += title;
        text_ += '\n';
    }
    void Row(std::string_view name, const std::string& value) {
        text_ += "  ";
        text_ += name;
        text_.append(name.size() < NameWidth ? NameWidth - name.size() : 0, ' ');
        text_ += ' ';
        text_ += value;
        text_ += '\n';
    }
    template <class List>
    void Count(std::string_view name, const std::optional<List>& list) {
        Row(name, list ? std::to_string(list->size()) : std::string("absent"));
    }
    template <class Collection, class List>
    void Count(std::string_view name, const std::shared_ptr<const Collection>& held,
               const std::optional<List>& (Collection::*list)() const) {
        if (!held) {
            Row(name, "none");
        } else {
            Count(name, (*held.*list)());
        }
    }
    void Append(const std::string& text) { text_ += text; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

template <class T>
std::shared_ptr<const T> Read(const JsonNode& root) {
    return std::make_shared<const T>(root);
}

}  // namespace

std::string DataSummary::MasterTables(const MasterData& m) {
    Lines lines;
    lines.Heading("Master tables (rows)");
    lines.Count("Characters", m.Characters());
    lines.Count("CharacterProfiles", m.CharacterProfiles());
    lines.Count("CharacterDetails", m.CharacterDetails());
    lines.Count("TalkPoints", m.TalkPoints());
    lines.Count("CharmLevels", m.CharmLevels());
    lines.Count("GameScenes", m.GameScenes());
    lines.Count("MissionTypes", m.MissionTypes());
    lines.Count("OrderMissions", m.OrderMissions());
    lines.Count("OrderMissionItems", m.OrderMissionItems());
    lines.Count("Dias", m.Dias());
    lines.Count("ItemTypes", m.ItemTypes());
    lines.Count("Items", m.Items());
    lines.Count("MoneyItems", m.MoneyItems());
    lines.Count("OrderItems", m.OrderItems());
    lines.Count("PositionLists", m.PositionLists());
    lines.Count("ScenarioLevels", m.ScenarioLevels());
    lines.Count("StaffTypes", m.StaffTypes());
    lines.Count("StaffLevels", m.StaffLevels());
    lines.Count("Staffs", m.Staffs());
    lines.Count("StaffLimitItems", m.StaffLimitItems());
    lines.Count("ShopStaffs", m.ShopStaffs());
    lines.Count("LoginBonusTypes", m.LoginBonusTypes());
    lines.Count("LoginBonuses", m.LoginBonuses());
    lines.Count("LoginBonusItems", m.LoginBonusItems());
    lines.Count("Works", m.Works());
    lines.Count("Enemies", m.Enemies());
    lines.Count("EnemyLevels", m.EnemyLevels());
    lines.Count("ShopEpisodes", m.ShopEpisodes());
    lines.Count("Avatars", m.Avatars());
    lines.Count("ShopAvatars", m.ShopAvatars());
    lines.Count("AdTypes", m.AdTypes());
    lines.Count("TapGames", m.TapGames());
    lines.Count("TapPoints", m.TapPoints());
    lines.Count("Episodes", m.Episodes());
    lines.Count("EpisodeAvatars", m.EpisodeAvatars());
    lines.Count("EpisodeAvatarMaterials", m.EpisodeAvatarMaterials());
    lines.Count("Chapters", m.Chapters());
    lines.Count("WorkItems", m.WorkItems());
    lines.Count("BillingEpisodes", m.BillingEpisodes());
    lines.Count("StillVoiceSettings", m.StillVoiceSettings());
    return lines.Take();
}

std::string DataSummary::Load(std::string_view masterJson, std::string_view playerJson) {
    const JsonNode masterRoot = ParseObject(masterJson, "master document");
    const JsonNode playerRoot = ParseObject(playerJson, "all-data answer");

    engine::Resources& resources = engine::Resources::Current();
    if (resources.LoadAll("Hook/DB").empty()) DatabaseComponentHook::RegisterTemplate(resources);
    DB& db = Dravo::Di::Container::BindToManager<DB>();
    if (!db.Database()) throw lang::InvalidOperationException("DataSummary: the data manager has no holders");
    MasterDataManager& master = db.Database()->Master();
    UserDataManager& user = db.Database()->User();

    // As the boot and the login store them.
    master.SetMaster(std::make_shared<const MasterData>(masterRoot));
    std::optional<Users::UserData> profile;
    if (const JsonNode node = playerRoot["User"]; !node.IsNull()) profile.emplace(node);
    Scripts::Utility::NuvelaExtensions::SetUserData(user, profile);
    user.SetUserLevelData(Read<Users::UserLevelData>(playerRoot));
    user.SetUserCharacterData(Read<Users::UserCharacterData>(playerRoot));
    user.SetUserItemData(Read<Users::UserItemData>(playerRoot));
    user.SetUserStaffData(Read<Users::UserStaffData>(playerRoot));
    user.SetUserWorkData(Read<Users::UserWorkData>(playerRoot));
    user.SetUserPresentData(Read<Users::UserPresentData>(playerRoot));
    user.SetUserGameData(Read<Users::UserGameData>(playerRoot));
    user.SetUserProssessionAvatarData(Read<Users::UserProssessionAvatarData>(playerRoot));
    user.SetUserMessageData(Read<Users::UserMessageData>(playerRoot));
    user.SetUserTalkData(Read<Users::UserTalkData>(playerRoot));
    user.SetUserOrderMissionData(Read<Users::UserOrderMissionData>(playerRoot));
    user.SetUserMissionCounterData(Read<Users::UserMissionCounterData>(playerRoot));
    user.SetUserBillingEpisodeData(Read<Users::UserBillingEpisodeData>(playerRoot));
    user.SetUserStillVoiceData(Read<Users::UserStillVoiceData>(playerRoot));
    user.SetUserExCoinData(Read<Users::UserExCoinData>(playerRoot));
    user.SetUserAdData(Read<Users::UserAdData>(playerRoot));

    Lines lines;
    lines.Append(MasterTables(*master.Data()));

    lines.Heading("Player's collections (rows)");
    lines.Count("UserLevels", user.UserLevelData(), &Users::UserLevelData::UserLevels);
    lines.Count("UserCharacters", user.UserCharacterData(), &Users::UserCharacterData::UserCharacters);
    lines.Count("UserItems", user.UserItemData(), &Users::UserItemData::UserItems);
    lines.Count("UserStaffs", user.UserStaffData(), &Users::UserStaffData::UserStaffs);
    lines.Count("UserWorks", user.UserWorkData(), &Users::UserWorkData::UserWorks);
    lines.Count("UserPresents", user.UserPresentData(), &Users::UserPresentData::UserPresents);
    lines.Count("UserGames", user.UserGameData(), &Users::UserGameData::UserGames);
    lines.Count("UserProssessionAvatars", user.UserProssessionAvatarData(),
                &Users::UserProssessionAvatarData::UserProssessionAvatars);
    lines.Count("UserFixedMessages", user.UserMessageData(), &Users::UserMessageData::UserMessages);
    lines.Count("UserTalks", user.UserTalkData(), &Users::UserTalkData::UserTalks);
    lines.Count("UserOrderMissions", user.UserOrderMissionData(),
                &Users::UserOrderMissionData::UserOrderMissions);
    lines.Count("UserMissionCounters", user.UserMissionCounterData(),
                &Users::UserMissionCounterData::UserMissionCounters);
    lines.Count("UserBillingEpisodes", user.UserBillingEpisodeData(),
                &Users::UserBillingEpisodeData::UserBillingEpisodes);
    lines.Count("UserStillVoices", user.UserStillVoiceData(), &Users::UserStillVoiceData::UserStillVoices);
    lines.Count("UserExCoins", user.UserExCoinData(), &Users::UserExCoinData::UserExCoins);
    lines.Count("UserAds", user.UserAdData(), &Users::UserAdData::UserAdSettings);

    const lang::DateTime timer = user.CharaTicketTimerProperty().Value();
    lines.Heading("Header");
    lines.Row("Name", user.UserNameProperty().Value().value_or("(none)"));
    lines.Row("Level", std::to_string(user.LevelProperty().Value()));
    lines.Row("LevelProgress", std::to_string(user.LevelProgressProperty().Value()));
    lines.Row("Money", std::to_string(user.MoneyProperty().Value()));
    lines.Row("Dia", std::to_string(user.DiaProperty().Value()) + " (paid " +
                         std::to_string(user.TollDiaProperty().Value()) + ", free " +
                         std::to_string(user.FreeDiaProperty().Value()) + ")");
    lines.Row("PuzzleNum", std::to_string(user.PuzzleNumProperty().Value()));
    lines.Row("CharaTicket", std::to_string(user.CharaTicketProperty().Value()) + " of " +
                                 std::to_string(user.CurrentMaxTicketValue()));
    lines.Row("CharaTicketTimer",
              timer == lang::DateTime::MinValue() ? std::string("(none)") : timer.ToString());
    lines.Row("CharacterID", std::to_string(user.Data().CharacterID()));
    lines.Row("UrgeCharacterID", std::to_string(user.Data().UrgeCharacterID()));
    lines.Row("TutorialFlg",
              std::to_string(user.Data().TutorialFlg()) + (user.IsTutorialCompleted() ? " (completed)" : ""));
    return lines.Take();
}

}  // namespace Selvora::VxModule::Database
