#pragma once

#include <cstdint>

#include "game/data/manager/Held.h"
#include "game/data/master/items/Item.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"

namespace Selvora::Scripts::TapGame {

// The fever button and its countdown. A confirmed use of the fever item, booked by the server,
// turns fever time on for the item's `UpPoint` seconds; a player without the item is offered to
// buy it first. While fever runs the button opens nothing: a use then would be booked and
// change nothing on screen.
//
// ticks (0.1 s) : -1----2----...-600--601
// countdown     : -59.9-59.8-...-0.0--(fever off, not shown)      UpPoint 60
// Cost: one interval timer while fever runs.
class FeverTimeUi : public engine::Component {
public:
    struct Widgets {
        ui::Button* BtnCalling = nullptr;
        engine::GameObject* ObjNormal = nullptr;
        engine::GameObject* ObjFever = nullptr;
        ui::Slider* TimeSlider = nullptr;
        ui::RichText* TxtTimeValue = nullptr;
        SdSpawnerModule* Spawner = nullptr;
        engine::Transform* MenuCanvas = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // One click of the fever button.
    void OnCalling();

protected:
    void Start() override;

private:
    void OpenConfirmation();
    void UseItem(std::int32_t itemId, std::int32_t value);
    void ShowFever(bool fever);
    bool FeverRuns() const;

    engine::Handle<ui::Button> _btnCalling;
    engine::Handle<engine::GameObject> _objNormal;
    engine::Handle<engine::GameObject> _objFever;
    engine::Handle<ui::Slider> _timeSlider;
    engine::Handle<ui::RichText> _txtTimeValue;
    engine::Handle<SdSpawnerModule> _sdSpawnerModule;
    engine::Handle<engine::Transform> _menuCanvas;
    VxModule::Database::Held<VxModule::Database::Item> item_;
    rx::SerialDisposable clock_;
};

}  // namespace Selvora::Scripts::TapGame
