/*
 * Draws the master works as a list, each with the price of its next release, and sells that
 * release through a panel. ShowContents builds the rows; a tap hands the row's work to
 * SelectedWork, which opens the panel, and the panel's enter posts a buy request whose answer
 * builds the list again. Row and panel both look up the player's released entry by the work's ID,
 * and a missing entry means the release is still to be paid in money. Both draw when their
 * property receives a work, so their widgets have to be set by then.
 */
#include "game/club/staff/WorkScene.h"

#include <functional>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/extends/TransformExtends.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/works/BuyRequest.h"
#include "game/server/response/WorkResponse.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/Select.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;

// A handle that yields no object is skipped, so a missing frame does not stop the rest of the
// drawing.
void ShowObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
// Switches the object that carries the image, not the image component alone.
void ShowImage(const engine::Handle<ui::Image>& image, bool shown) {
    if (auto* i = image.Get()) i->gameObject().SetActive(shown);
}
// Keeps the order of the pointers, because the callers treat an icon's index as its slot number.
template <class T>
std::vector<engine::Handle<T>> Handles(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}
}  // namespace

// ---- Row

void WorkListRow::SetWidgets(const Widgets& w) {
    _btnContents = w.BtnContents;
    _txtName = w.TxtName;
    _imgIcons = Handles(w.ImgIcons);
    _imgTypeFrame = w.ImgTypeFrame;
    _txtType = w.TxtType;
    _txtTime = w.TxtTime;
    _txtRelease = w.TxtRelease;
    _imgRelease = w.ImgRelease;
    _diaIcon = w.DiaIcon;
}

// The property starts out null, so nothing is drawn until a work has been set; a later work draws
// the row again.
void WorkListRow::Awake() {
    WorkProperty
        .Subscribe([this](const WorkRef& work) {
            if (work) Show(*work);
        })
        .AddTo(*this);
}

// The work is read at the moment of the click, not when the caller subscribes. Without a button
// the result is a default observable; a row that is gone by the time of the click yields an empty
// reference, which SelectedWork ignores.
rx::Observable<WorkRef> WorkListRow::OnClickAsObservable() {
    auto* button = _btnContents.Get();
    if (button == nullptr) return rx::Observable<WorkRef>();
    engine::Handle<WorkListRow> self(this);
    return button->OnClickAsObservable().Select(
        [self](const rx::Unit&) { return self.Get() ? self->WorkProperty.Value() : WorkRef(); });
}

// The tutorial lock is only set here and not lifted again, so a locked row becomes tappable only
// by being replaced, as ShowContents does with its rows.
void WorkListRow::Show(const VxModule::Database::Work& work) {
    // The tutorial's first release: only work 1 is open to a tap.
    if (NuvelaData::UserDataManager().Data().TutorialFlg() == 4 && work.ID() != 1)
        if (auto* button = _btnContents.Get()) button->SetInteractable(false);
    WorkTexts::Set(_txtName.Get(), work.Name().value_or(""));
    WorkTexts::Set(_txtTime.Get(), WorkTexts::Duration(work));
    if (const auto type = NuvelaData::MasterStaffTypeData(work.StaffTypeID())) {
        WorkTexts::Set(_txtType.Get(), type->Name().value_or(""));
        if (auto* frame = _imgTypeFrame.Get()) frame->SetColor(WorkTexts::TypeColor(*type));
    }
    const auto released = NuvelaData::UserWorkDataFromWorkID(work.ID());
    // No entry means the work was never released: the price is in money, and the return leaves the
    // slot icons and the price icon as the template has them.
    if (!released) {
        WorkTexts::Set(_txtRelease.Get(), PrimitiveExtensions::Numbers(work.ReleaseMoney()));
        return;
    }
    // Slots count from 0, so a ReleaseCount of 2 shows icons 0 and 1 and hides the others.
    for (std::size_t i = 0; i < _imgIcons.size(); ++i)
        ShowImage(_imgIcons[i], static_cast<std::int32_t>(i) < released->ReleaseCount());
    if (auto* image = _imgRelease.Get()) image->SetSprite(_diaIcon);
    WorkTexts::Set(_txtRelease.Get(), PrimitiveExtensions::Numbers(work.ExpansionDia()));
}

// ---- Release panel

void WorkReleaseDetail::SetWidgets(const Widgets& w) {
    _txtMessage = w.TxtMessage;
    _txtWorkName = w.TxtWorkName;
    _txtWorkType = w.TxtWorkType;
    _txtWorkTime = w.TxtWorkTime;
    _txtWorkReward = w.TxtWorkReward;
    _txtReleaseValue = w.TxtReleaseValue;
    _frameReleaseCount = w.FrameReleaseCount;
    _frameReleaseCountPrev = w.FrameReleaseCountPrev;
    _frameReleaseCountArrow = w.FrameReleaseCountArrow;
    _frameReleaseValue = w.FrameReleaseValue;
    _imgMoneyIcon = w.ImgMoneyIcon;
    _imgDiaIcon = w.ImgDiaIcon;
    _imgBeforeIcons = Handles(w.ImgBeforeIcons);
    _imgAfterIcons = Handles(w.ImgAfterIcons);
}

void WorkReleaseDetail::StartPopup() {
    PopupContentsBase::StartPopup();
    ValueProperty
        .Subscribe([this](const WorkRef& work) {
            if (work) Show(*work);
        })
        .AddTo(*this);
}

// Sets up the look of a first release, then changes what a released work needs. The maximum is
// handled apart, since it has no price and no next slot to show.
void WorkReleaseDetail::Show(const VxModule::Database::Work& work) {
    auto& user = NuvelaData::UserDataManager();
    WorkTexts::Set(_txtWorkName.Get(), work.Name().value_or(""));
    WorkTexts::Set(_txtWorkTime.Get(), WorkTexts::Duration(work));
    if (const auto type = NuvelaData::MasterStaffTypeData(work.StaffTypeID()))
        WorkTexts::Set(_txtWorkType.Get(), type->Name().value_or(""));
    WorkTexts::Set(_txtWorkReward.Get(), PrimitiveExtensions::Numbers(work.Compensation()));
    // The released branch asks for one slot beyond the current one, which may lie past the end:
    // with 3 icons, index 3 is dropped here.
    auto after = [this](std::size_t i, bool shown) {
        if (i < _imgAfterIcons.size()) ShowImage(_imgAfterIcons[i], shown);
    };
    // The picture of a first release: no slot before, slot 0 after. The branches below build on
    // it; the maximum relies on the before icons being hidden already.
    for (std::size_t i = 0; i < _imgBeforeIcons.size(); ++i) {
        ShowImage(_imgBeforeIcons[i], false);
        after(i, i == 0);
    }
    const auto released = NuvelaData::UserWorkDataFromWorkID(work.ID());
    const bool held = released != nullptr;
    // Turns on the empty button and attaches what a press on it does. The subscription lasts as
    // long as the panel, so a further call would add a handler, not replace the last one.
    auto empty = [this](std::function<void()> onEmpty) {
        IsEnableEmpty.SetValue(true);
        OnEmptyAsObservable().Subscribe([onEmpty](const rx::Unit&) { onEmpty(); }).AddTo(*this);
    };
    if (held) {
        const bool atMaximum = released->ReleaseCount() == work.MaxRelease();
        if (atMaximum) {
            if (auto* label = _txtMessage.Get()) Settings::TextLabelExtends::SetTextKey(*label, "Message_CannotRelease");
            ShowObject(_frameReleaseCount, true);
            ShowObject(_frameReleaseCountPrev, false);
            ShowObject(_frameReleaseCountArrow, false);
            ShowObject(_frameReleaseValue, false);
            ShowImage(_imgMoneyIcon, false);
            ShowImage(_imgDiaIcon, false);
            for (std::size_t i = 0; i < _imgAfterIcons.size(); ++i) ShowImage(_imgAfterIcons[i], true);
        } else {
            // Slot i before is slot i + 1 after, and slot 0 after is still shown from the reset.
            // With ReleaseCount 2, before shows 0 and 1 while after shows 0, 1 and 2.
            for (std::size_t i = 0; i < _imgBeforeIcons.size(); ++i) {
                if (static_cast<std::int32_t>(i) >= released->ReleaseCount()) continue;
                ShowImage(_imgBeforeIcons[i], true);
                after(i + 1, true);
            }
        }
        // A balance equal to the price is enough: at a price of 10, 9 dia turns on the empty
        // button and 10 does not.
        if (user.DiaProperty().Value() < work.ExpansionDia()) {
            engine::Handle<WorkReleaseDetail> self(this);
            empty([self] {
                if (auto* panel = self.Get())
                    Utility::NuvelaUi::ShowDiaEmptyDialogAsObservable().Subscribe([](const rx::Unit&) {}).AddTo(*panel);
            });
        }
        // The lines below would replace the maximum's message and show the dia icon again.
        if (atMaximum) return;
    } else if (user.MoneyProperty().Value() < work.ReleaseMoney()) {
        empty([] { ShowTextNotice("Message_Empty_Money"); });
    }
    // The price, message and icon all follow `held`. SelectedWork picks the currency of the
    // request by the same test, so the two must change together.
    WorkTexts::Set(_txtReleaseValue.Get(), PrimitiveExtensions::Numbers(held ? work.ExpansionDia() : work.ReleaseMoney()));
    if (auto* label = _txtMessage.Get())
        Settings::TextLabelExtends::SetTextKey(*label, held ? "Message_WorkMoreRelease" : "Message_WorkRelease");
    ShowImage(_imgMoneyIcon, !held);
    ShowImage(_imgDiaIcon, held);
}

}  // namespace Selvora::Scripts::Ui

namespace Selvora::Scripts::Scene {

namespace {
namespace Apis = VxModule::Network::Apis;
namespace Res = VxModule::Network::Response;
using Utility::NuvelaData;
}  // namespace

void WorkScene::SetWidgets(const Widgets& w) {
    _contentsParent = w.ContentsParent;
    _workListRow = w.WorkListRow;
    _workDetailParent = w.WorkDetailParent;
    _workReleaseDetail = w.WorkReleaseDetail;
}

void WorkScene::Start() { ShowContents(); }

// Clears the parent first, so a call after a purchase does not double the rows. If the master data
// is missing, the old rows are already gone and the list stays empty.
void WorkScene::ShowContents() {
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _workListRow == nullptr) return;
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const auto master = NuvelaData::MasterDataManager().Data();
    if (!master || !master->Works()) return;
    std::int32_t index = 0;
    for (const auto& work : *master->Works()) {
        auto& object = engine::Instantiate(*_workListRow, parent);
        object.transform().SetLocalScale({1, 1, 1});
        // The index advances even for an object without a row component, so such an object still
        // takes up a cell.
        ui::PlaceInGrid(*parent, object, index++);
        auto* row = object.GetComponent<Ui::WorkListRow>();
        if (row == nullptr) continue;
        row->WorkProperty.SetValueAndForceNotify(Ui::WorkRef(master, &work));
        // Bound to the row, so the subscription ends with it when a rebuild removes the row.
        row->OnClickAsObservable().Subscribe([this](const Ui::WorkRef& chosen) { SelectedWork(chosen); }).AddTo(*row);
    }
}

void WorkScene::SelectedWork(const Ui::WorkRef& work) {
    auto* parent = _workDetailParent.Get();
    if (!work || parent == nullptr || _workReleaseDetail == nullptr) return;
    auto& object = engine::Instantiate(*_workReleaseDetail, parent);
    auto* panel = object.GetComponent<Ui::WorkReleaseDetail>();
    if (panel == nullptr) return;
    const auto released = NuvelaData::UserWorkDataFromWorkID(work->ID());
    // Enter is off only at the maximum: 3 of 3 gives false, while 2 of 3 or an unreleased work
    // gives true.
    panel->IsEnableEnter.SetValue(!(released && released->ReleaseCount() == work->MaxRelease()));
    panel->ValueProperty.SetValueAndForceNotify(work);
    using Buy = Apis::Works::BuyRequest;
    // Fixed when the panel opens and captured by the enter handler, so the request uses the
    // currency the work called for at that time.
    const Buy::BuyTypeEnum buyType = released ? Buy::BuyTypeEnum::Dia : Buy::BuyTypeEnum::Money;
    panel->OnEnterAsObservable()
        .Subscribe([this, buyType](const Ui::WorkRef& chosen) {
            if (!chosen) return;
            const Buy request(Utility::Nuvela::RequestBase(), chosen->ID(), buyType);
            Utility::ScreenAnswerParts<WorkScene, Res::WorkResponse> parts;
            // The whole list is built again, because the bought work's row has to show its new
            // slots and price.
            parts.shown = [](WorkScene& scene, const Res::WorkResponse&) { scene.ShowContents(); };
            Utility::ScreenAnswer::Post(
                *this, Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided().Work().BuyAsObservable(request),
                std::move(parts));
        })
        .AddTo(*panel);
}

}  // namespace Selvora::Scripts::Scene
