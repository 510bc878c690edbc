#pragma once

#include <cstdint>

#include "game/data/gacha/Gacha.h"
#include "game/data/manager/Held.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Gacha {

// One gacha of the list: its banner and the button that opens it.
class GachaListRow : public engine::Component {
public:
    using GachaRef = VxModule::Database::Held<VxModule::Database::Gacha>;

    rx::ReactiveProperty<GachaRef> GachaProperty{nullptr};

    void SetWidgets(ui::Image* icon, ui::Button* gacha);
    ui::Button* GachaButton() const { return _btnGacha.Get(); }

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::Button> _btnGacha;
};

// The current gachas, asked of the server on every entry and held as the gacha table; an empty
// answer keeps the held table, shows its notice and goes home.
class GachaListScene : public engine::Component {
public:
    void SetWidgets(ui::Button* btnEx, engine::Transform* contentsParent, const engine::Template* gachaListRow);

    static void MoveToGacha(std::int32_t gachaId);
    static void MoveToExchange();
    static void MoveToHome();

protected:
    void Start() override;

private:
    void ShowList();

    engine::Handle<ui::Button> _btnEx;
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _gachaListRow = nullptr;
};

}  // namespace Selvora::Scripts::Gacha
