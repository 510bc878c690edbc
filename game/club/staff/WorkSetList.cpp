/*
 * Lets the player pick a released work from a list of the master works. StartPopup builds a row
 * for each work, and the row draws itself when its property is set, locking works without a
 * released entry. A click is turned into the released entry, or null when the work is full, and
 * the list passes that on to its subscribers and then closes.
 */
#include "game/club/staff/WorkSetList.h"

#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/extends/TransformExtends.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/Select.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
}  // namespace

void WorkSetListRow::SetWidgets(const Widgets& w) {
    _btnContents = w.BtnContents;
    _lockFrame = w.LockFrame;
    _txtName = w.TxtName;
    _imgIcons.assign(w.ImgIcons.begin(), w.ImgIcons.end());
    _imgTypeFrame = w.ImgTypeFrame;
    _txtType = w.TxtType;
    _txtTime = w.TxtTime;
    _txtMoney = w.TxtMoney;
    _maxWorkerFrame = w.MaxWorkerFrame;
}

void WorkSetListRow::Awake() {
    WorkProperty
        .Subscribe([this](const WorkRef& work) {
            if (work) Show(*work);
        })
        .AddTo(*this);
}

// Whether the work is full is read from the frame that Show switched, so the click agrees with
// what the row displays. Null also results when the row is gone or has no work.
rx::Observable<UserWorkRef> WorkSetListRow::OnClickAsObservable() {
    auto* button = _btnContents.Get();
    if (button == nullptr) return rx::Observable<UserWorkRef>();
    engine::Handle<WorkSetListRow> self(this);
    return button->OnClickAsObservable().Select([self](const rx::Unit&) -> UserWorkRef {
        auto* row = self.Get();
        if (row == nullptr || !row->WorkProperty.Value()) return nullptr;
        if (auto* full = row->_maxWorkerFrame.Get(); full && full->activeSelf()) return nullptr;
        // Looked up again: the list may have been open across an answer.
        return NuvelaData::UserWorkDataFromWorkID(row->WorkProperty.Value()->ID());
    });
}

void WorkSetListRow::Show(const VxModule::Database::Work& work) {
    const auto released = NuvelaData::UserWorkDataFromWorkID(work.ID());
    if (auto* lock = _lockFrame.Get()) lock->SetActive(!released);
    if (auto* button = _btnContents.Get()) button->SetInteractable(released != nullptr);
    // A locked row keeps the template's texts and icons; its button is already off.
    if (!released) return;
    const std::int32_t workers = NuvelaExtensions::CountCurrentWorker(*released);
    WorkTexts::Set(_txtName.Get(), work.Name().value_or(""));
    WorkTexts::Set(_txtMoney.Get(), PrimitiveExtensions::Numbers(work.Compensation()));
    if (const auto type = NuvelaData::MasterStaffTypeData(work.StaffTypeID())) {
        WorkTexts::Set(_txtType.Get(), type->Name().value_or(""));
        if (auto* frame = _imgTypeFrame.Get()) frame->SetColor(WorkTexts::TypeColor(*type));
    }
    WorkTexts::Set(_txtTime.Get(), WorkTexts::Duration(work));
    // With ReleaseCount 3 and one worker, icons 0 to 2 are enabled and icon 0 is grey. The grey is
    // not undone here, so a row drawn again with fewer workers would keep it; StartPopup makes new
    // rows.
    for (std::size_t i = 0; i < _imgIcons.size(); ++i) {
        auto* icon = _imgIcons[i].Get();
        if (icon == nullptr) continue;
        const auto slot = static_cast<std::int32_t>(i);
        icon->SetEnabled(slot < released->ReleaseCount());
        if (slot < workers) icon->SetColor(Grey);
    }
    // OnClickAsObservable reads this frame's state, so it is part of the logic and not just
    // decoration: 3 workers on 3 slots make a click yield null.
    if (auto* full = _maxWorkerFrame.Get()) full->SetActive(workers == released->ReleaseCount());
}

void WorkSetList::SetRows(engine::Transform* contentsParent, const engine::Template* row) {
    _contentsParent = contentsParent;
    _workSetListRow = row;
}

// Old rows are removed before the master data is checked, so without that data the list opens
// empty.
void WorkSetList::StartPopup() {
    PopupContentsBase::StartPopup();
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _workSetListRow == nullptr) return;
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const auto master = NuvelaData::MasterDataManager().Data();
    if (!master || !master->Works()) return;
    std::int32_t index = 0;
    for (const auto& work : *master->Works()) {
        auto& object = engine::Instantiate(*_workSetListRow, parent);
        ui::PlaceInGrid(*parent, object, index++);
        auto* row = object.GetComponent<WorkSetListRow>();
        if (row == nullptr) continue;
        // Notifies even if the value is unchanged, so the row's handler runs for it.
        row->WorkProperty.SetValueAndForceNotify(WorkRef(master, &work));
        row->OnClickAsObservable()
            .Subscribe([this](const UserWorkRef& chosen) {
                // The choice goes out before the list closes, so subscribers receive it while the
                // list is still open. A null from a full work is passed on and closes the list
                // too, so subscribers must handle null.
                selected_.OnNext(chosen);
                Dismiss();
            })
            .AddTo(*this);
    }
}

}  // namespace Selvora::Scripts::Ui
