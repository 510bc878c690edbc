#include "game/club/characters/CharacterContentsPanel.h"

#include "framework/core/extends/TransformExtends.h"
#include "game/club/characters/BillingEpisodeRow.h"
#include "game/club/characters/CharacterScenarioRow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Utility::NuvelaData;
}  // namespace

void CharacterContentsPanel::SetWidgets(const Widgets& widgets) {
    _scenarioContentsParent = widgets.ScenarioContentsParent;
    _characterScenarioRow = widgets.CharacterScenarioRow;
    _billingEpisodeRow = widgets.BillingEpisodeRow;
}

void CharacterContentsPanel::Start() {
    CharacterProperty
        .Subscribe([this](const Db::Held<Db::Character>& character) {
            if (character) ShowScenario(*character);
        })
        .AddTo(*this);
}

void CharacterContentsPanel::ShowScenario(const Db::Character& character) {
    auto* parent = _scenarioContentsParent.Get();
    if (parent == nullptr) return;
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    if (_characterScenarioRow != nullptr) {
        const auto chapters = Db::HeldLookup::All(NuvelaData::MasterDataManager().Data(), &Db::MasterData::Chapters,
                                                  [&](const Db::Chapter& row) { return row.CharacterID() == character.ID(); });
        for (const auto& chapter : chapters) {
            auto& object = engine::Instantiate(*_characterScenarioRow, parent);
            if (auto* row = object.GetComponentInChildren<CharacterScenarioRow>(true))
                row->ChapterProperty.SetValueAndForceNotify(chapter);
        }
    }
    const auto held = NuvelaData::UserDataManager().UserBillingEpisodeData();
    if (_billingEpisodeRow == nullptr || !held || !held->UserBillingEpisodes()) return;
    for (const auto& owned : *held->UserBillingEpisodes()) {
        auto episode = NuvelaData::MasterBillingEpisodeCharacterData(owned.BillingEpisodeID(), character.ID());
        if (!episode) continue;
        auto& object = engine::Instantiate(*_billingEpisodeRow, parent);
        if (auto* row = object.GetComponentInChildren<BillingEpisodeRow>(true))
            row->BillingEpisodeProperty.SetValueAndForceNotify(episode);
    }
}

}  // namespace Selvora::Scripts::Ui
