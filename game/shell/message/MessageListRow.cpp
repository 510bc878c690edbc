/*
 * Shows one message row by subscribing to its two properties in Start. A value may be set before
 * or after that, because a subscription begins with the property's current value. Both properties
 * write to the same label, so the latest notice wins.
 */
#include "game/shell/message/MessageListRow.h"

#include "framework/presentation/ui/UiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Dravo::URP::Ui::UiExtends;
using Utility::NuvelaData;

}  // namespace

void MessageListRow::SetWidgets(ui::Image* imgCharaIcon, engine::Component* txtMessage) {
    _imgCharaIcon = imgCharaIcon;
    _txtMessage = txtMessage;
}

void MessageListRow::Start() {
    StringProperty
        .Subscribe([this](const std::optional<std::string>& text) {
            // The property begins empty, so its first notice usually writes nothing and the label
            // keeps its text.
            if (auto* label = _txtMessage.Get(); label != nullptr && text) UiExtends::SetText(*label, *text);
        })
        .AddTo(*this);
    if (auto* icon = _imgCharaIcon.Get()) {
        // Read once: a row already on screen does not follow a later change of character.
        const auto character = NuvelaData::UrgeSelectedCharacter();
        icon->SetSprite(ItemSprites::Get(ItemSprites::GachaItems, character ? character->Spell() : std::nullopt));
    }
    // Subscribed after the plain text, so if both are set before Start the message is what
    // remains.
    UserMessageProperty
        .Subscribe([this](const Db::Held<Db::Users::UserMessage>& message) {
            // A null message is passed over and does not clear the label.
            if (auto* label = _txtMessage.Get(); label != nullptr && message)
                UiExtends::SetText(*label, message->Message());
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
