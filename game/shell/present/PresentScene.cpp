/*
 * Lists the player's presents and sends the receipt of one or of all. A click in a row comes back
 * through the row's subject to OneReceipt, the screen's button calls AllReceipt, and both end in
 * Receipt, which posts the request. When the answer is shown, the rows are destroyed and built
 * again from the stored user data, and a notice opens.
 */
#include "game/shell/present/PresentScene.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/response/PresentDataResponse.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/shell/present/PresentListRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Scene {

namespace {

namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Utility::ScreenAnswer;
using VxModule::Network::Apis::Items::GetPresentRequest;
using VxModule::Network::Response::PresentDataResponse;

}  // namespace

void PresentScene::SetWidgets(ui::Button* btnAllReceipt, const engine::Template* presentListRowTemplate,
                              engine::Transform* contentsParent) {
    _btnAllReceipt = btnAllReceipt;
    _presentListRowTemplate = presentListRowTemplate;
    _contentsParent = contentsParent;
}

void PresentScene::Start() {
    UpdateList();
    // Subscribed here and not in UpdateList, which runs again after each receipt and would add
    // another request per tap every time.
    if (auto* button = _btnAllReceipt.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { AllReceipt(); }).AddTo(*this);
}

void PresentScene::OneReceipt(std::int32_t presentId) { Receipt(ModeTypeEnum::One, presentId); }

// No single present is meant in this mode, so the id is passed as 0.
void PresentScene::AllReceipt() { Receipt(ModeTypeEnum::All, 0); }

void PresentScene::Receipt(ModeTypeEnum mode, std::int32_t presentId) {
    const GetPresentRequest request(Utility::Nuvela::RequestBase(), mode, presentId);
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Item();
    // The server has acted once it answers, so its records and token are stored even when the
    // player has left the screen meanwhile; only the list and the notice need the screen.
    ScreenAnswer::Post<PresentDataResponse>(
        *this, api.GetPresentAsObservable(request),
        {.shown = [](PresentScene& scene, const PresentDataResponse&) {
            // The rebuild reads the box from the user data and not from the response, so it relies
            // on the answer's records having been stored by now.
            scene.UpdateList();
            auto notice = Common::Ui::Dialog::Dialog::Notice();
            notice->Message.SetValueAndForceNotify(TextLabelExtends::ReturnTextKey("ReceiptPresentMessage"));
            notice->OpenAsObservable().Subscribe([](const auto&) {}).Detach();
        }});
}

void PresentScene::UpdateList() {
    auto* parent = _contentsParent.Get();
    if (parent == nullptr) return;
    // Destroying from the last child down keeps the remaining indices valid even if a child leaves
    // at once. It happens before the checks below, so an emptied box also clears the screen.
    for (std::int32_t i = parent->childCount() - 1; i >= 0; --i)
        engine::Destroy(&parent->GetChild(i).gameObject());

    // The box is held for the whole build: a receipt during it replaces, never frees it.
    const auto box = NuvelaData::UserDataManager().UserPresentData();
    // A missing box, a box without a list and an empty list all count as no presents; the order of
    // the tests keeps a null from being dereferenced.
    const bool any = box && box->UserPresents() && !box->UserPresents()->empty();
    // Set before the early return, so that the button is also switched off when nothing is left to
    // take.
    if (auto* button = _btnAllReceipt.Get()) button->SetInteractable(any);
    if (!any || _presentListRowTemplate == nullptr) return;

    for (const auto& present : *box->UserPresents()) {
        auto& object = engine::Instantiate(*_presentListRowTemplate, parent);
        auto* row = object.GetComponentInChildren<Ui::PresentListRow>(true);
        if (row == nullptr) continue;
        // Built from the box together with a pointer into it, so the row's present stays valid
        // after this function returns and its own hold on the box ends.
        row->UserPresentProperty.SetValueAndForceNotify(Db::Held<Db::Users::UserPresent>(box, &present));
        row->OnReceiptAsObservable.AsObservable()
            .Subscribe([this](const Ui::PresentListRow::Present& received) {
                // Only the id goes on to the request. The subscription belongs to the row and ends
                // with it at the next rebuild.
                if (received) OneReceipt(received->ID());
            })
            .AddTo(*row);
    }
}

}  // namespace Selvora::Scripts::Scene
