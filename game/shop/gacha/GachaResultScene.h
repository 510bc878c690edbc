#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Gacha {

// The prizes of the last draw stored, one row each, a row's button opening the prize's detail;
// retry returns to the same gacha (its ID travels as the navigation argument). Without a stored
// draw the list is empty and retry does nothing.
class GachaResultScene : public engine::Component {
public:
    struct Widgets {
        engine::Transform* ContentsItemParent = nullptr;
        const engine::Template* GachaResultRow = nullptr;
        engine::Transform* ContentsMenuParent = nullptr;
        const engine::Template* ResultItemDetail = nullptr;
        ui::Button* BtnRetry = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    engine::Handle<engine::Transform> _contentsItemParent;
    const engine::Template* _gachaResultRow = nullptr;
    engine::Handle<engine::Transform> _contentsMenuParent;
    const engine::Template* _resultItemDetail = nullptr;
    engine::Handle<ui::Button> _btnRetry;
};

// The prizes of the last draw stored, shown with the presentation's rows. Reached only by content.
class GachaProductionScene : public engine::Component {
public:
    void SetWidgets(engine::Transform* contentsItemParent, const engine::Template* gachaItemRow);

protected:
    void Start() override;

private:
    engine::Handle<engine::Transform> _contentsItemParent;
    const engine::Template* _gachaItemRow = nullptr;
};

}  // namespace Selvora::Scripts::Gacha
