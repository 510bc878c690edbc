/*
 * Two helpers for the character screens: one sets a portrait from the sprite atlas, the other
 * shows a confirm dialog and runs a callback a single time, however the dialog's stream ends.
 */
#include "game/club/characters/CharacterPortrait.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/presentation/dialog/Dialog.h"
#include "game/kit/items/CharacterRow.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/resources/Resources.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Ui {

void ShowPortrait(ui::Image* image, const VxModule::Database::Character& character) {
    if (image == nullptr) return;
    const auto* atlas = engine::Resources::Current().LoadSpriteAtlas(CharacterRow::CharacterSprites);
    // A missing atlas clears the sprite, so an image used before does not keep the previous
    // character's portrait.
    image->SetSprite(atlas != nullptr ? atlas->GetSprite(character.Spell().value_or("")) : nullptr);
}

void ConfirmThen(const char* titleKey, const char* messageKey, engine::GameObject& owner,
                 std::function<void()> onClosed) {
    using Settings::TextLabelExtends;
    auto frame = Common::Ui::Dialog::Dialog::Confirm();
    frame->Title.SetValue(TextLabelExtends::ReturnTextKey(titleKey));
    frame->Message.SetValue(TextLabelExtends::ReturnTextKey(messageKey));
    frame->ButtonText.SetValue(TextLabelExtends::ReturnTextKey("Ok"));
    // The handlers below share this one slot. A normal close sends a value and then completion, so
    // close is called twice: the first call empties the slot before running the callback, and the
    // second finds nothing to run.
    auto once = std::make_shared<std::function<void()>>(std::move(onClosed));
    const auto close = [once] {
        if (auto run = std::exchange(*once, nullptr)) run();
    };
    frame->OpenAsObservable()
        .SelectMany([](const engine::Handle<Dravo::URP::DIalog::IConfirm>& screen) {
            auto* opened = screen.Get();
            // Take(1) completes the stream after the first close. Without a screen the empty
            // stream completes at once, and the completion handler then runs the callback.
            return opened ? opened->CloseSubject().AsObservable().Take(1) : rx::Empty<rx::Unit>();
        })
        .Subscribe([close](const rx::Unit&) { close(); }, [close](std::exception_ptr) { close(); }, [close] { close(); })
        .AddTo(owner);
}

}  // namespace Selvora::Scripts::Ui
