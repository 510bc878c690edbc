/*
 * Shows one present entry and republishes it when its button is tapped, with PresentData as the
 * only state between the two subscriptions.
 */
#include "game/story/panels/SelvoraPresentItem.h"

#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

using Settings::TextLabelExtends;
using Entry = ::Selvora::Scripts::Ui::PresentData;

void SelvoraPresentItem::Start() {
    PresentData
        .Subscribe([this](const std::optional<Entry>& entry) {
            if (!entry) return;
            if (ui::RichText* name = _txtName.Get()) name->SetText(entry->Title);
            if (ui::Button* button = _btnPresent.Get())
                if (auto* caption = button->GetComponentInChildren<ui::RichText>(true))
                    TextLabelExtends::SetTextKey(*caption, "Detail");
        })
        .AddTo(*this);
    if (ui::Button* button = _btnPresent.Get()) {
        button->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                // A tap before an entry is set yields nothing; the test also guards the
                // dereference of the empty optional. Repeated taps each yield, as the row keeps no
                // answered flag.
                if (const auto& entry = PresentData.Value()) onSelectPresentData_.OnNext(*entry);
            })
            .AddTo(*this);
    }
}

}  // namespace Selvora::Scripts::Ui
