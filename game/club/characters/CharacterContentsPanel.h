#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::Scripts::Ui {

// The character page's contents. For now its story tab only: one chapter row per master chapter
// of the character, in table order, then one row per paid episode of the character the player
// holds, in the order of the player's list. Each character pushed rebuilds the rows; none is ignored.
class CharacterContentsPanel : public engine::Component {
public:
    struct Widgets {
        engine::Transform* ScenarioContentsParent = nullptr;
        const engine::Template* CharacterScenarioRow = nullptr;
        const engine::Template* BillingEpisodeRow = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> CharacterProperty{nullptr};

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    void ShowScenario(const VxModule::Database::Character& character);

    engine::Handle<engine::Transform> _scenarioContentsParent;
    const engine::Template* _characterScenarioRow = nullptr;
    const engine::Template* _billingEpisodeRow = nullptr;
};

}  // namespace Selvora::Scripts::Ui
