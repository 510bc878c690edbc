#pragma once

#include <cstdint>

#include "game/club/staff/StaffEnums.h"
#include "game/club/staff/StaffSimpleData.h"
#include "game/kit/panels/ContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The stats a staff panel shows: summary, description, the four stats and the four
// characteristics (the input fields' placeholders).
struct StaffStatWidgets {
    StaffSimpleData* Summary = nullptr;
    ui::RichText* TxtDescription = nullptr;
    ui::RichText* TxtPowerValue = nullptr;
    ui::RichText* TxtIntelValue = nullptr;
    ui::RichText* TxtCharmValue = nullptr;
    ui::RichText* TxtTechValue = nullptr;
    ui::RichText* InputPowerLv = nullptr;
    ui::RichText* InputIntelLv = nullptr;
    ui::RichText* InputCharmLv = nullptr;
    ui::RichText* InputTechLv = nullptr;
};

// What both staff panels show of a staff member (the summary, the description, stats and
// characteristics), written once.
class StaffStats {
public:
    void Set(const StaffStatWidgets& widgets);
    void Show(const StaffSimpleData::UserStaffRef& staff) const;

private:
    engine::Handle<StaffSimpleData> _staffSimpleData;
    engine::Handle<ui::RichText> _txtDescription, _txtPowerValue, _txtIntelValue, _txtCharmValue, _txtTechValue;
    engine::Handle<ui::RichText> _inputPowerLv, _inputIntelLv, _inputCharmLv, _inputTechLv;
};

// The staff panel of the growth screen: it stays where the screen placed it (no window of its
// own) and offers the five growth buttons. Each tap emits one value on OnClickAsUpdate, judged
// on the latest staff member shown: the level button asks for a limit break at the level cap and
// a level-up below it, and hides at the cap when no further cap exists.
class StaffDetail : public ContentsBase<StaffSimpleData::UserStaffRef> {
public:
    struct Widgets {
        StaffStatWidgets Stats;
        ui::RichText* TxtWorkStatus = nullptr;
        ui::Button* BtnLvUp = nullptr;
        ui::RichText* BtnLvUpText = nullptr;
        ui::Button* BtnPowerLvUp = nullptr;
        ui::Button* BtnIntelLvUp = nullptr;
        ui::Button* BtnCharmLvUp = nullptr;
        ui::Button* BtnTechLvUp = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    rx::Subject<Nuvela::StaffUpdateType> OnClickAsUpdate;

    std::int32_t MaxLevel() const { return maxLevel; }
    std::int32_t NextMaxLevel() const { return nextMaxLevel; }

protected:
    void Awake() override {}
    void Start() override;
    void ShowValueContents(const StaffSimpleData::UserStaffRef& staff) override;

private:
    void Bind(ui::Button* button, Nuvela::StaffUpdateType type);

    StaffStats stats_;
    engine::Handle<ui::RichText> _txtWorkStatus;
    engine::Handle<ui::Button> _btnLvUp;
    engine::Handle<ui::RichText> _btnLvUpText;
    engine::Handle<ui::Button> _btnPowerLvUp, _btnIntelLvUp, _btnCharmLvUp, _btnTechLvUp;
    std::int32_t maxLevel = 0;
    std::int32_t nextMaxLevel = 0;
    bool atCap_ = false;
};

// The read-only stats popup of a staff member.
class DisplayStaff : public ContentsBase<StaffSimpleData::UserStaffRef> {
public:
    void SetWidgets(const StaffStatWidgets& widgets) { stats_.Set(widgets); }

protected:
    void ShowValueContents(const StaffSimpleData::UserStaffRef& staff) override { stats_.Show(staff); }

private:
    StaffStats stats_;
};

// The scene component of the staff choice scene; it does nothing.
class ChoiceStaffScene : public engine::Component {};

}  // namespace Selvora::Scripts::Ui
