#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Scene {

// The roster: a row per master character in table order, then coming-soon placeholders up to
// AppSettings::MaxCharacter. The two change buttons each replace whatever menu panel is open; a
// row chosen in picker mode stacks a release panel over what is there.
class CharacterListScene : public engine::Component {
public:
    struct Widgets {
        ui::Button* BtnCharacterChange = nullptr;
        ui::Button* BtnUrageChange = nullptr;
        engine::Transform* ContentsMenuParent = nullptr;
        const engine::Template* UrgeChangePanel = nullptr;
        const engine::Template* CharacterChangePanel = nullptr;
        const engine::Template* CharacterReleasePanel = nullptr;
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* CharacterRow = nullptr;
        const engine::Template* ComingSoon = nullptr;
    };

    void SetWidgets(const Widgets& widgets);
    std::int32_t CharacterNum() const { return characterNum; }

protected:
    void Start() override;

private:
    void OpenMenuPanel(const engine::Template* panel);

    engine::Handle<ui::Button> _btnCharacterChange;
    engine::Handle<ui::Button> _btnUrageChange;
    engine::Handle<engine::Transform> _contentsMenuParent;
    const engine::Template* _urgeChangePanel = nullptr;
    const engine::Template* _characterChangePanel = nullptr;
    const engine::Template* _characterReleasePanel = nullptr;
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _characterRow = nullptr;
    const engine::Template* _comingSoon = nullptr;
    std::int32_t characterNum = 0;
};

}  // namespace Selvora::Scripts::Scene
