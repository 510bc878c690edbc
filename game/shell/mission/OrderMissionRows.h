#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/OrderMission.h"
#include "game/data/master/items/OrderMissionItem.h"
#include "game/kit/faces/TutorialTargets.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

// The rows of the mission screen. Each takes its master row through one reactive property that
// the scene fills with set-and-force-notify; null values are ignored.
namespace Selvora::Scripts::Ui {

// One order mission: its text, its rewards, the receipt button and the cover of a closed row.
class OrderMissionRow : public engine::Component, public Scenario::ITutorialOpenRow {
public:
    struct Widgets {
        ui::RichText* TxtTitle = nullptr;
        ui::Button* BtnReceipt = nullptr;
        engine::GameObject* FrameCover = nullptr;
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* OrderMissionRewardRow = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::OrderMission>> OrderMissionProperty{
        nullptr};
    rx::ReactiveProperty<bool> IsReceipt{false};

    void SetWidgets(const Widgets& widgets);

    // Reads true while the cover is hidden; a write works the other way round (true shows the
    // cover) and empties the receipt caption. The tutorial reads it to find the open row.
    bool IsOpen() const override;
    void SetIsOpen(bool value);
    void SetIsReceiptEnable(bool value);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::OrderMission& mission);
    void Receipt(std::int32_t missionId);

    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _btnReceipt;
    engine::Handle<engine::GameObject> _frameCover;
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _orderMissionRewardRow = nullptr;
    bool receiptSubscribed_ = false;
};

// One reward of a mission: an item's icon and "x <value>", or a staff member's and "<name> x 1".
class OrderMissionRewardRow : public engine::Component {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::OrderMissionItem>>
        OrderMissionItemProperty{nullptr};

    void SetWidgets(ui::Image* icon, ui::RichText* value);

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtValue;
};

// A sample row that no code creates; content may place it.
class MissionListRow : public engine::Component {
public:
    void SetWidgets(ui::RichText* mission, ui::RichText* point, ui::Button* complete, ui::Image* gaugeOn,
                    ui::RichText* value);

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtMission;
    engine::Handle<ui::RichText> _txtPoint;
    engine::Handle<ui::Button> _btnComplete;
    engine::Handle<ui::Image> _imgGaugeOn;
    engine::Handle<ui::RichText> _txtValue;
};

}  // namespace Selvora::Scripts::Ui
