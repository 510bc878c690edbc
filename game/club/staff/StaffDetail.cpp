/*
 * Writes a staff member's record into panel labels and turns taps on the growth buttons into
 * update types on one subject. StaffStats fills the labels that both staff panels share, while
 * StaffDetail adds the level caps, the level button and the work status. The two halves of
 * StaffDetail meet in atCap_: ShowValueContents sets it for the member just shown, and the handler
 * bound in Start reads it on a tap. Handles are checked before use, so a panel may lack some of
 * the widgets.
 */
#include "game/club/staff/StaffDetail.h"

#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/time/DateTimeEx.h"
#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;

// "{0: #,0}": a blank, then the number.
std::string Stat(std::int32_t value) { return " " + PrimitiveExtensions::Numbers(value); }
}  // namespace

void StaffStats::Set(const StaffStatWidgets& w) {
    _staffSimpleData = w.Summary;
    _txtDescription = w.TxtDescription;
    _txtPowerValue = w.TxtPowerValue;
    _txtIntelValue = w.TxtIntelValue;
    _txtCharmValue = w.TxtCharmValue;
    _txtTechValue = w.TxtTechValue;
    _inputPowerLv = w.InputPowerLv;
    _inputIntelLv = w.InputIntelLv;
    _inputCharmLv = w.InputCharmLv;
    _inputTechLv = w.InputTechLv;
}

void StaffStats::Show(const StaffSimpleData::UserStaffRef& staff) const {
    if (!staff) return;
    // Forced, so that showing the same record again still redraws the summary.
    if (auto* summary = _staffSimpleData.Get()) summary->StaffProperty.SetValueAndForceNotify(staff);
    // Without a master row the description keeps its earlier text, while the numbers below are
    // still updated.
    if (const auto master = NuvelaData::MasterStaffData(staff->StaffID()))
        WorkTexts::Set(_txtDescription.Get(), master->Comment().value_or(""));
    WorkTexts::Set(_txtPowerValue.Get(), Stat(staff->Power()));
    WorkTexts::Set(_txtIntelValue.Get(), Stat(staff->Intelligence()));
    WorkTexts::Set(_txtCharmValue.Get(), Stat(staff->Charm()));
    WorkTexts::Set(_txtTechValue.Get(), Stat(staff->Technology()));
    WorkTexts::Set(_inputPowerLv.Get(), Stat(staff->CharacteristicPow()) + "%");
    WorkTexts::Set(_inputIntelLv.Get(), Stat(staff->CharacteristicInt()) + "%");
    WorkTexts::Set(_inputCharmLv.Get(), Stat(staff->CharacteristicCha()) + "%");
    WorkTexts::Set(_inputTechLv.Get(), Stat(staff->CharacteristicTec()) + "%");
}

void StaffDetail::SetWidgets(const Widgets& w) {
    stats_.Set(w.Stats);
    _txtWorkStatus = w.TxtWorkStatus;
    _btnLvUp = w.BtnLvUp;
    _btnLvUpText = w.BtnLvUpText;
    _btnPowerLvUp = w.BtnPowerLvUp;
    _btnIntelLvUp = w.BtnIntelLvUp;
    _btnCharmLvUp = w.BtnCharmLvUp;
    _btnTechLvUp = w.BtnTechLvUp;
}

void StaffDetail::Start() {
    ContentsBase::Start();
    // Bound once here, not per value shown: a tap emits one value however many members came.
    if (auto* button = _btnLvUp.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // atCap_ is read at the tap, not at binding, so this one subscription follows
                // whichever member was shown last.
                OnClickAsUpdate.OnNext(atCap_ ? Nuvela::StaffUpdateType::LimitBreak : Nuvela::StaffUpdateType::LevelUp);
            })
            .AddTo(*this);
    Bind(_btnPowerLvUp.Get(), Nuvela::StaffUpdateType::LevelUp_Power);
    Bind(_btnIntelLvUp.Get(), Nuvela::StaffUpdateType::LevelUp_Intel);
    Bind(_btnCharmLvUp.Get(), Nuvela::StaffUpdateType::LevelUp_Charm);
    Bind(_btnTechLvUp.Get(), Nuvela::StaffUpdateType::LevelUp_Tech);
}

// The type is captured by value, because the handler runs long after this call has returned.
void StaffDetail::Bind(ui::Button* button, Nuvela::StaffUpdateType type) {
    if (button == nullptr) return;
    button->OnClickAsObservable().Subscribe([this, type](const rx::Unit&) { OnClickAsUpdate.OnNext(type); }).AddTo(*this);
}

void StaffDetail::ShowValueContents(const StaffSimpleData::UserStaffRef& staff) {
    if (!staff) return;
    stats_.Show(staff);
    if (const auto master = NuvelaData::MasterStaffData(staff->StaffID())) {
        maxLevel = WorkTexts::LevelCap(*master, staff->LimitBreakNum());
        nextMaxLevel = WorkTexts::NextLevelCap(*master, staff->LimitBreakNum());
    } else {
        maxLevel = 0;
        nextMaxLevel = 0;
    }
    // A missing master row leaves both caps at 0, so a member of level 1 counts as at the cap (1
    // >= 0) and the level button is hidden below.
    atCap_ = staff->Level() >= maxLevel;
    if (auto* caption = _btnLvUpText.Get())
        Settings::TextLabelExtends::SetTextKey(*caption, atCap_ ? "BtnLimitBreak" : "BtnLevelUp");
    // At level 50 with cap 50, a next cap of 60 keeps the button for the limit break and a next
    // cap of 0 hides it. At level 49 it stays in either case.
    if (auto* button = _btnLvUp.Get()) button->gameObject().SetActive(!(atCap_ && nextMaxLevel <= 0));
    if (auto* label = _txtWorkStatus.Get()) {
        // The minimum date stands for no start, so it is tested before the end date is looked at.
        // After that, only a time strictly later than EndDays reads as completed; the exact end
        // moment still shows the work's name.
        if (staff->StartDays() == lang::DateTime::MinValue()) {
            Settings::TextLabelExtends::SetTextKey(*label, "Waiting");
        } else if (!(VxModule::Common::DateTimeEx::JpNow() > staff->EndDays())) {
            const auto work = WorkTexts::AssignedWork(*staff);
            label->SetText(work ? work->Name().value_or("") : "");
        } else {
            Settings::TextLabelExtends::SetTextKey(*label, "Completed");
        }
    }
}

}  // namespace Selvora::Scripts::Ui
