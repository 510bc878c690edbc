/*
 * Loads the text resource named by FileNameProperty into the message when a name arrives and hides
 * the panel on close; SetWidgets has to come before Start, which wires the close button only if it
 * is already set.
 */
#include "game/shop/gacha/ProvisionRatePanel.h"

#include "game/shop/ShopScreens.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"

namespace Selvora::Scripts::Gacha {

void ProvisionRatePanel::SetWidgets(ui::RichText* message, ui::Button* close) {
    _txtMessage = message;
    _btnClose = close;
}

void ProvisionRatePanel::Start() {
    if (auto* close = _btnClose.Get())
        close->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                Shop::ShopScreens::PlaySe(Dravo::Audio::SourceType::SeEnum::Cancel);
                gameObject().SetActive(false);
            })
            .AddTo(*this);
    FileNameProperty
        .Subscribe([this](const std::string& fileName) {
            // A blank name leaves the message as it is, whereas a name without a resource clears
            // it.
            if (fileName.empty()) return;
            const auto* asset = engine::Resources::Current().LoadText(std::string(TextFolder) + fileName);
            if (auto* message = _txtMessage.Get()) message->SetText(asset ? asset->text : std::string());
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Gacha
