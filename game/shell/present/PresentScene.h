#pragma once

#include <cstdint>

#include "game/server/apis/items/GetPresentRequest.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Scene {

// The present box: a row per present of the player's box, in the box's order, and one button that
// takes them all. The screen keeps nothing of its own: the list is built from the held box when
// the scene starts and after each successful receipt.
class PresentScene : public engine::Component {
public:
    using ModeTypeEnum = VxModule::Network::Apis::Items::GetPresentRequest::ModeTypeEnum;

    void SetWidgets(ui::Button* btnAllReceipt, const engine::Template* presentListRowTemplate,
                    engine::Transform* contentsParent);

    void OneReceipt(std::int32_t presentId);
    void AllReceipt();
    void Receipt(ModeTypeEnum mode, std::int32_t presentId);

protected:
    void Start() override;

private:
    void UpdateList();

    engine::Handle<ui::Button> _btnAllReceipt;
    const engine::Template* _presentListRowTemplate = nullptr;
    engine::Handle<engine::Transform> _contentsParent;
};

}  // namespace Selvora::Scripts::Scene
