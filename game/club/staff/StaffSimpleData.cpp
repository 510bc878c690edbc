/*
 * Fills the picture and labels of one staff member each time the owner pushes a value. Show writes
 * the common labels first and then, in StaffDetail mode, overwrites some of them, so the order of
 * those steps matters. The level cap it computes stays in the widget and is what MaxLevel reports,
 * so that is 0 until a member with master data has been shown.
 */
#include "game/club/staff/StaffSimpleData.h"

#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;

// Pads a single digit for the sprite name: 7 becomes "07", while 12 and 123 stay as they are. A
// negative number is never padded.
std::string TwoDigits(std::int32_t id) {
    std::string text = std::to_string(id);
    return id >= 0 && text.size() < 2 ? "0" + text : text;
}
}  // namespace

void StaffSimpleData::SetWidgets(const Widgets& widgets, Switches switches) {
    _imgStaff = widgets.ImgStaff;
    _staffContents = widgets.StaffContents;
    _txtName = widgets.TxtName;
    _txtType = widgets.TxtType;
    _txtRare = widgets.TxtRare;
    _txtLv = widgets.TxtLv;
    _objLimitBreak = widgets.ObjLimitBreak;
    _txtLimitBreak = widgets.TxtLimitBreak;
    switches_ = switches;
}

// Subscribed at creation, so an owner that pushes a value right after instantiating is seen.
void StaffSimpleData::Awake() {
    StaffProperty
        .Subscribe([this](const UserStaffRef& staff) {
            if (staff) Show(*staff);
        })
        .AddTo(*this);
}

void StaffSimpleData::Show(const VxModule::Database::Users::UserStaff& staff) {
    const auto master = NuvelaData::MasterStaffData(staff.StaffID());
    if (!master) return;
    // Stored before the labels are written because the detail mode prints it as the denominator of
    // the level.
    maxLevel = WorkTexts::LevelCap(*master, staff.LimitBreakNum());
    if (auto* label = _txtLv.Get()) {
        if (switches_.UseLevel)
            Settings::TextLabelExtends::SetTextKeyFormat(*label, "Level", PrimitiveExtensions::Numbers(staff.Level()));
        else
            label->SetText(PrimitiveExtensions::Numbers(staff.Level()));
    }
    WorkTexts::Set(_txtName.Get(), master->Name().value_or(""));
    WorkTexts::Set(_txtRare.Get(), std::to_string(master->Rare()));
    if (const auto type = NuvelaData::MasterStaffTypeData(master->StaffTypeID()))
        WorkTexts::Set(_txtType.Get(), type->Name().value_or(""));
    // Replaces the level and rarity texts written above. Level 12 with a cap of 50 reads "12 /
    // 50", rarity 4 reads "★4", and two limit breaks read "2 / 3".
    if (switches_.StaffDetail) {
        WorkTexts::Set(_txtLv.Get(),
                       PrimitiveExtensions::Numbers(staff.Level()) + " / " + PrimitiveExtensions::Numbers(maxLevel));
        WorkTexts::Set(_txtRare.Get(), "★" + std::to_string(master->Rare()));
        WorkTexts::Set(_txtLimitBreak.Get(), PrimitiveExtensions::Numbers(staff.LimitBreakNum()) + " / " +
                                                 PrimitiveExtensions::Numbers(maxLimitBreak));
        if (auto* object = _objLimitBreak.Get()) object->SetActive(true);
    }
    if (auto* image = _imgStaff.Get())
        image->SetSprite(ItemSprites::Get(switches_.UseSmallIcon ? "Sprites/StaffSmalls" : "Sprites/StaffLarges",
                                          TwoDigits(master->ID())));
    // Like the limit-break object, this one is only ever switched on here; without the switch it
    // keeps the state it had.
    if (switches_.UseStaffSelecter)
        if (auto* object = _staffContents.Get()) object->SetActive(true);
}

}  // namespace Selvora::Scripts::Ui
