#pragma once

#include <cstdint>
#include <vector>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Ui {
class ICharacterSelecterList;
}

namespace Selvora::Scripts::Shop {

// The costume shop: the costumes on sale for the character the picker reports, of the type of the
// tab on (the accessory tab lists skins too), those not owned first, each by ID. A row opens its
// detail, whose enter buys the costume; the list is then rebuilt from the new ownership. Without a
// character from the picker nothing is listed.
class ShopDressScene : public engine::Component {
public:
    struct Widgets {
        // A component of the picker's template that implements Ui::ICharacterSelecterList.
        engine::Component* CharacterSelecterList = nullptr;
        engine::Transform* DressContents = nullptr;
        const engine::Template* ShopDressListRowTemplate = nullptr;
        std::vector<ui::Toggle*> TypeTabs;
        engine::Transform* MenuCanvas = nullptr;
        const engine::Template* ShopDressDetailTemplate = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void UpdateContents();
    void ApiRequest(std::int32_t costumeId);
    std::int32_t ShownType() const { return _avatarType; }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Component> _characterSelecterList;
    engine::Handle<engine::Transform> _dressContents;
    const engine::Template* _shopDressListRowTemplate = nullptr;
    std::vector<engine::Handle<ui::Toggle>> _typeTabs;
    engine::Handle<engine::Transform> _menuCanvas;
    const engine::Template* _shopDressDetailTemplate = nullptr;
    std::int32_t _avatarType = 1;
    VxModule::Database::Held<VxModule::Database::Character> _selectedCharacter;
    bool _isFirestSkiped = false;
};

}  // namespace Selvora::Scripts::Shop
