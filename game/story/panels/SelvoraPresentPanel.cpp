/*
 * Sets the title and close texts of the present list and turns the first close tap into an empty
 * result, completion and delayed removal.
 */
#include "game/story/panels/SelvoraPresentPanel.h"

#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

using Settings::TextLabelExtends;

void SelvoraPresentPanel::Start() {
    if (ui::RichText* title = _txtTitle.Get()) TextLabelExtends::SetTextKey(*title, "Present");
    if (ui::Button* close = _buttonClose.Get()) {
        if (auto* caption = close->GetComponentInChildren<ui::RichText>(true)) TextLabelExtends::SetTextKey(*caption, "Close");
        close->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                if (closed_) return;
                // Raised before the observers are told, because the button can still be tapped
                // until the delayed removal takes place.
                closed_ = true;
                engine::Destroy(&gameObject(), RemoveDelaySeconds);
                onSelectedPresentData_.OnNext(std::nullopt);
                onSelectedPresentData_.OnCompleted();
            })
            .AddTo(*this);
    }
}

}  // namespace Selvora::Scripts::Ui
