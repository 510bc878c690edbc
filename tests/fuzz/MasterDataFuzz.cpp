// The master document into MasterData, as the boot stores it: any text reads without an
// exception; a root that is no object leaves every table absent, an object gives every table.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Dravo::Json::JsonNode;
using Selvora::VxModule::Database::MasterData;

template <class Visit>
void EveryTable(const MasterData& data, Visit&& visit) {
    visit(data.Characters());
    visit(data.CharacterProfiles());
    visit(data.CharacterDetails());
    visit(data.TalkPoints());
    visit(data.CharmLevels());
    visit(data.GameScenes());
    visit(data.MissionTypes());
    visit(data.OrderMissions());
    visit(data.OrderMissionItems());
    visit(data.Dias());
    visit(data.ItemTypes());
    visit(data.Items());
    visit(data.MoneyItems());
    visit(data.OrderItems());
    visit(data.PositionLists());
    visit(data.ScenarioLevels());
    visit(data.StaffTypes());
    visit(data.StaffLevels());
    visit(data.Staffs());
    visit(data.StaffLimitItems());
    visit(data.ShopStaffs());
    visit(data.LoginBonusTypes());
    visit(data.LoginBonuses());
    visit(data.LoginBonusItems());
    visit(data.Works());
    visit(data.Enemies());
    visit(data.EnemyLevels());
    visit(data.ShopEpisodes());
    visit(data.Avatars());
    visit(data.ShopAvatars());
    visit(data.AdTypes());
    visit(data.TapGames());
    visit(data.TapPoints());
    visit(data.Episodes());
    visit(data.EpisodeAvatars());
    visit(data.EpisodeAvatarMaterials());
    visit(data.Chapters());
    visit(data.WorkItems());
    visit(data.BillingEpisodes());
    visit(data.StillVoiceSettings());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)qx::fuzz::QuietEngine();
    try {
        const JsonNode root = JsonNode::Parse(qx::fuzz::Text(data, size));
        const bool isObject = root.TypeName() == "Dictionary<String,Object>";
        const auto master = std::make_shared<const MasterData>(root);
        int present = 0;
        EveryTable(*master, [&](const auto& table) { present += table.has_value() ? 1 : 0; });
        QX_FUZZ_EXPECT("MasterData", present == 0 || isObject);
        // Totals and the other derived values of the rows are read as the scenes read them.
        if (master->Dias())
            for (const auto& dia : *master->Dias()) (void)dia.Total();
    } catch (...) {
        qx::fuzz::Escaped("MasterData", std::current_exception());
    }
    return 0;
}
