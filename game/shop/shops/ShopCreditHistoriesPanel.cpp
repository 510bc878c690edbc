/*
 * Pages through the dia history by asking the server for one page number at a time. StartPopup
 * clears the template's leftovers and sends the first request; the previous and next buttons
 * change _page and ask again. An answer becomes the panel's value, corrects _page and decides
 * which buttons show, while ShowValueContents replaces the rows.
 */
#include "game/shop/shops/ShopCreditHistoriesPanel.h"

#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/server/apis/Api.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/shops/ShopCreditHistoriesRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Shop {

namespace {
namespace Users = VxModule::Database::Users;
namespace Apis = VxModule::Network::Apis;
using Se = Dravo::Audio::SourceType::SeEnum;

void ShowHistoryButton(const engine::Handle<ui::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject().SetActive(shown);
}
}  // namespace

void ShopCreditHistoriesPanel::SetWidgets(const Widgets& w) {
    _contentsParent = w.ContentsParent;
    _shopCreditHistoriesRowTemplate = w.ShopCreditHistoriesRowTemplate;
    _btnPrev = w.BtnPrev;
    _txtPage = w.TxtPage;
    _btnNext = w.BtnNext;
}

void ShopCreditHistoriesPanel::StartPopup() {
    if (auto* page = _txtPage.Get()) page->SetText("");
    // Both buttons stay hidden until an answer tells how many pages there are.
    ShowHistoryButton(_btnPrev, false);
    ShowHistoryButton(_btnNext, false);
    ShopScreens::RemoveChildren(_contentsParent);
    PopupContentsBase::StartPopup();
    HistoryRequest();
    if (auto* prev = _btnPrev.Get())
        prev->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // No lower bound is checked here: the button shows only while the last answered
                // page is above 1.
                _page -= 1;
                HistoryRequest();
            })
            .AddTo(*this);
    if (auto* next = _btnNext.Get())
        next->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                _page += 1;
                HistoryRequest();
            })
            .AddTo(*this);
    OnCloseAsObservable().Subscribe([](const rx::Unit&) { ShopScreens::PlaySe(Se::Cancel); }).AddTo(*this);
}

void ShopCreditHistoriesPanel::HistoryRequest() {
    const Apis::Users::DiaHistoryRequest request(Utility::Nuvela::RequestBase(), _page);
    auto& calls = Dravo::Di::DiExtends::GetManager<Apis::Api>(*this).Provided().User();
    Utility::ScreenAnswer::Post<VxModule::Network::Response::UserDiaHistoryResponse>(
        *this, calls.DiaHistoryAsObservable(request),
        {.shown = [](ShopCreditHistoriesPanel& panel, const VxModule::Network::Response::UserDiaHistoryResponse& answer) {
            // The answer is copied to the heap because the rows go on pointing into it after this
            // callback returns.
            const auto page = std::make_shared<const Users::UserDiaHistoryData>(answer.UserDiaHistoryData());
            panel.ValueProperty.SetValueAndForceNotify(page);
            panel._page = page->CurrentPage;
            // Page 1 of 3 shows only next, page 2 both, page 3 only previous, and a single page
            // neither.
            ShowHistoryButton(panel._btnPrev, panel._page > 1);
            ShowHistoryButton(panel._btnNext, panel._page < page->LastPage);
            if (auto* label = panel._txtPage.Get())
                label->SetText(std::to_string(panel._page) + "/" + std::to_string(page->LastPage));
        }});
}

void ShopCreditHistoriesPanel::ShowValueContents(const VxModule::Database::Held<Users::UserDiaHistoryData>& page) {
    PopupContentsBase::ShowValueContents(page);
    // This check comes before the rows are removed, so a page without a list leaves the old ones
    // standing.
    if (!page || !page->UserDiaHistories()) return;
    ShopScreens::RemoveChildren(_contentsParent);
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _shopCreditHistoriesRowTemplate == nullptr) return;
    const auto& entries = *page->UserDiaHistories();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* row = engine::Instantiate(*_shopCreditHistoriesRowTemplate, parent)
                        .GetComponentInChildren<ShopCreditHistoriesRow>(true);
        if (row == nullptr) continue;
        // The row's pointer aims at one entry but shares ownership of the whole page, so the entry
        // stays valid as long as a row holds it.
        row->DiaHistoryProperty.SetValueAndForceNotify(ShopCreditHistoriesRow::Entry(page, &entries[i]));
        // Rows 0, 2, 4 get the lighter grey and the odd ones the darker.
        row->IsLightColorGlay.SetValueAndForceNotify(i % 2 == 0);
    }
}

}  // namespace Selvora::Scripts::Shop
