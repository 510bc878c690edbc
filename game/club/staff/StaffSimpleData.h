#pragma once

#include <cstdint>

#include "game/data/manager/Held.h"
#include "game/data/users/UserStaff.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// The compact summary of one staff member: picture, name, type, rarity, level and, in panel mode,
// the level cap and the limit breaks. The owner pushes the staff member with a forced notification;
// an empty one, or one the master lacks, leaves the widget as it was. A template may leave out any
// label but the limit-break one.
class StaffSimpleData : public engine::Component {
public:
    using UserStaffRef = VxModule::Database::Held<VxModule::Database::Users::UserStaff>;

    // The denominator shown for limit breaks: 3, though a staff member can break four times.
    static constexpr std::int32_t maxLimitBreak = 3;

    rx::ReactiveProperty<UserStaffRef> StaffProperty{nullptr};

    struct Widgets {
        ui::Image* ImgStaff = nullptr;
        engine::GameObject* StaffContents = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtType = nullptr;
        ui::RichText* TxtRare = nullptr;
        ui::RichText* TxtLv = nullptr;
        engine::GameObject* ObjLimitBreak = nullptr;
        ui::RichText* TxtLimitBreak = nullptr;
    };
    struct Switches {
        bool UseStaffSelecter = false;
        bool UseLevel = true;
        bool StaffDetail = false;
        bool UseSmallIcon = true;
    };
    void SetWidgets(const Widgets& widgets, Switches switches);

    std::int32_t MaxLevel() const { return maxLevel; }

protected:
    void Awake() override;

private:
    void Show(const VxModule::Database::Users::UserStaff& staff);

    engine::Handle<ui::Image> _imgStaff;
    engine::Handle<engine::GameObject> _staffContents;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtType;
    engine::Handle<ui::RichText> _txtRare;
    engine::Handle<ui::RichText> _txtLv;
    engine::Handle<engine::GameObject> _objLimitBreak;
    engine::Handle<ui::RichText> _txtLimitBreak;
    Switches switches_;
    std::int32_t maxLevel = 0;
};

using UserStaffRef = StaffSimpleData::UserStaffRef;

}  // namespace Selvora::Scripts::Ui
