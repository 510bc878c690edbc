/*
 * Runs the fever button from click to countdown. A click leads to the purchase panel or to the
 * confirmation, depending on whether the player holds the item; a confirmed use is posted to the
 * server, and its answer sets the spawner's IsFeverTime. That flag is the shared state: ShowFever
 * follows it to switch the display and start or stop the clock, and the clock clears it when time
 * is up. SetWidgets must come before Start, which makes the subscriptions.
 */
#include "game/minigames/tap/FeverTimeUi.h"

#include <exception>
#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/AppSettings.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemDetailModel.h"
#include "game/kit/items/ItemUseQuestion.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/TapGameRules.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/UseItemRequest.h"
#include "game/server/response/UserItemResponse.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::TapGame {

namespace {

using Dravo::Audio::SourceType;
using Dravo::Di::DiExtends;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Utility::ScreenAnswer;
namespace Apis = VxModule::Network::Apis;
namespace Response = VxModule::Network::Response;

void PlaySe(engine::Component& owner, SourceType::SeEnum se) {
    DiExtends::GetManager<Dravo::Audio::Sound>(owner).SePlayer().Play(se, 0);
}

}  // namespace

void FeverTimeUi::SetWidgets(const Widgets& widgets) {
    _btnCalling = widgets.BtnCalling;
    _objNormal = widgets.ObjNormal;
    _objFever = widgets.ObjFever;
    _timeSlider = widgets.TimeSlider;
    _txtTimeValue = widgets.TxtTimeValue;
    _sdSpawnerModule = widgets.Spawner;
    _menuCanvas = widgets.MenuCanvas;
}

void FeverTimeUi::Start() {
    // Looked up once and kept; if it is missing, a click plays its sound and does nothing more.
    item_ = NuvelaData::MasterItemData(Settings::AppSettings::ItemTypeName::TapTimeSaving);
    if (!item_) engine::Debug::LogError("FeverTimeUi: the master data has no fever item");
    if (auto* button = _btnCalling.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OnCalling(); }).AddTo(*this);
    if (auto* spawner = _sdSpawnerModule.Get())
        spawner->IsFeverTime.AsObservable().Subscribe([this](bool fever) { ShowFever(fever); }).AddTo(*this);
}

// A missing spawner counts as no fever.
bool FeverTimeUi::FeverRuns() const {
    const auto* spawner = _sdSpawnerModule.Get();
    return spawner != nullptr && spawner->IsFeverTime.Value();
}

// Entered by a click and again after a purchase, so the fever state and the holding are read
// afresh each time. The check here is needed besides the disabled button, because a purchase may
// finish after fever has begun.
void FeverTimeUi::OnCalling() {
    // Booked during fever, the item would be spent for nothing: fever is already on.
    if (FeverRuns()) {
        engine::Debug::Log("FeverTimeUi: fever time runs; the fever button is ignored");
        return;
    }
    PlaySe(*this, SourceType::SeEnum::Ok);
    if (!item_) return;
    const auto held = NuvelaData::UserItemData(item_->ID());
    // No record and a record with a count of 0 are treated alike: both lead to the purchase panel.
    if (held && held->Value() != 0) {
        OpenConfirmation();
        return;
    }
    auto* canvas = _menuCanvas.Get();
    if (canvas == nullptr) return;
    auto detail = std::make_shared<Ui::ItemDetailModel>();
    detail->Item = item_;
    detail->UserItem = held;
    // A purchase leads straight on to the confirmation, with the bought items.
    Utility::NuvelaUi::ShowItemEmptyPanelAsObservable(*canvas, detail)
        .Subscribe([this](const rx::Unit&) { OnCalling(); })
        .AddTo(*this);
}

// Requires item_ to be set; OnCalling tests it before coming here.
void FeverTimeUi::OpenConfirmation() {
    const auto& item = *item_;
    const auto held = NuvelaData::UserItemData(item.ID());
    const std::int32_t holding = held ? held->Value() : 0;
    // Copied out because the callback runs later, after the player's answer, when the local
    // reference no longer exists.
    const std::int32_t itemId = item.ID();
    const std::int32_t value = item.Value();
    Ui::AskItemUse(
        *this, item, holding, [this, itemId, value] { UseItem(itemId, value); },
        "FeverTimeUi: the fever item's confirmation did not open");
}

void FeverTimeUi::UseItem(std::int32_t itemId, std::int32_t value) {
    const Apis::Users::UseItemRequest request(Utility::Nuvela::RequestBase(), itemId, value);
    auto& api = DiExtends::GetManager<Apis::Api>(*this).Provided().User();
    // The spent item and the token are stored whatever becomes of the scene; fever needs it.
    ScreenAnswer::Post<Response::UserItemResponse>(
        *this, api.UseItemAsObservable(request), {.shown = [](FeverTimeUi& ui, const Response::UserItemResponse&) {
            // Setting the flag is enough: the subscription made in Start calls ShowFever, so the
            // display and the clock start from one place.
            if (auto* spawner = ui._sdSpawnerModule.Get()) spawner->IsFeverTime.SetValue(true);
        }});
}

void FeverTimeUi::ShowFever(bool fever) {
    // Locked for as long as fever runs and released by the same call when it ends.
    if (auto* button = _btnCalling.Get()) button->SetInteractable(!fever);
    if (!fever) {
        // Replacing the content of the serial disposable disposes the previous one, which stops a
        // countdown still running.
        clock_.Set(rx::Disposable());
        if (auto* normal = _objNormal.Get()) normal->SetActive(true);
        if (auto* shown = _objFever.Get()) shown->SetActive(false);
        return;
    }
    const float upPoint = item_ ? static_cast<float>(item_->UpPoint()) : 0.0f;
    // Slider and label are set to the full time before the panel appears, so it does not show the
    // last run's values until the first tick.
    if (auto* slider = _timeSlider.Get()) slider->SetValue(1);
    if (auto* label = _txtTimeValue.Get())
        TextLabelExtends::SetTextKeyFormat(*label, "FeverTimeLimit", TapGameRules::Tenths(upPoint));
    if (auto* normal = _objNormal.Get()) normal->SetActive(false);
    if (auto* shown = _objFever.Get()) shown->SetActive(true);
    // Shared with the tick callback so that the sum outlives this call; each fever gets a new one
    // and counts from zero.
    auto cycle = std::make_shared<TickSum>();
    clock_.Set(rx::Interval(TickSum::TickSeconds).Subscribe([this, cycle, upPoint](std::int64_t) {
        if (cycle->Add(upPoint)) {
            clock_.Set(rx::Disposable());
            // Ends fever through the flag, not by calling ShowFever directly, so that the other
            // subscribers, such as the fever character, hear of it too.
            if (auto* spawner = _sdSpawnerModule.Get()) spawner->IsFeverTime.SetValue(false);
            return;
        }
        // The slider shows the share of time left and the label the seconds left: with an UpPoint
        // of 60 and a sum of 15 they show 0.75 and 45.0.
        if (auto* slider = _timeSlider.Get()) slider->SetValue(1 - cycle->Sum / upPoint);
        if (auto* label = _txtTimeValue.Get())
            TextLabelExtends::SetTextKeyFormat(*label, "FeverTimeLimit", TapGameRules::Tenths(upPoint - cycle->Sum));
    }));
}

}  // namespace Selvora::Scripts::TapGame
