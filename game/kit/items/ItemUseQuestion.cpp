/*
 * Fills a yes/no dialog frame from the item and the held count, then opens it. Opening is
 * asynchronous, so the button state and the answer are handled inside the callback that receives
 * the opened screen. Sounds are played through the owner's container.
 */
#include "game/kit/items/ItemUseQuestion.h"

#include <exception>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/master/items/Item.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Ui {

namespace {

using Dravo::Audio::SourceType;
using Dravo::Di::DiExtends;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Settings::TextLabelExtends;

void PlaySe(engine::Component& owner, SourceType::SeEnum se) {
    DiExtends::GetManager<Dravo::Audio::Sound>(owner).SePlayer().Play(se, 0);
}

}  // namespace

void AskItemUse(engine::Component& owner, const VxModule::Database::Item& item, std::int32_t held,
                std::function<void()> onYes, std::string openFailure) {
    auto frame = Common::Ui::Dialog::Dialog::ItemYesNo();
    frame->Title.SetValue(TextLabelExtends::ReturnTextKey("Confirm"));
    frame->Message.SetValue(TextLabelExtends::ReturnTextKeyFormat("Message_UseItem", item.Name().value_or("")));
    frame->ImageIconName.SetValue(item.ImageID());
    frame->ImageText.SetValue(item.Name());
    frame->LabelRequired.SetValue(TextLabelExtends::ReturnTextKey("Use"));
    frame->TextRequiredNum.SetValue(PrimitiveExtensions::Numbers(item.Value()));
    frame->LabelPossessio.SetValue(TextLabelExtends::ReturnTextKey("PossessionNum"));
    frame->TextPossessionNum.SetValue(PrimitiveExtensions::Numbers(held));
    frame->OkButtonText.SetValue(TextLabelExtends::ReturnTextKey("Yes"));
    frame->NoButtonText.SetValue(TextLabelExtends::ReturnTextKey("Cancel"));
    // One use takes item.Value(), so an equal holding is enough: at a value of 10, holding 10
    // passes and holding 9 does not. It is worked out once, so a holding that changes while the
    // dialog is open does not alter the button.
    const bool enough = held >= item.Value();
    // The item is not captured, since everything needed from it was copied above. The owner is
    // captured by reference, which is why both subscriptions must be added to it.
    frame->OpenAsObservable()
        .Subscribe(
            [&owner, enough, onYes = std::move(onYes)](const engine::Handle<Dravo::URP::DIalog::IItemYesNo>& opened) {
                auto* screen = opened.Get();
                if (screen == nullptr) return;
                if (!enough)
                    if (auto* ok = screen->OkButton()) ok->SetInteractable(false);
                // Take(1) ends the stream at the first answer, so a second tap cannot run onYes
                // again.
                screen->ClickSubject()
                    .AsObservable()
                    .Take(1)
                    .Subscribe([&owner, onYes](Dravo::URP::DIalog::YesNoEnum answer) {
                        if (answer == Dravo::URP::DIalog::YesNoEnum::Yes) {
                            PlaySe(owner, SourceType::SeEnum::Ok);
                            if (onYes) onYes();
                        } else {
                            // Any answer other than Yes ends here and leaves onYes uncalled.
                            PlaySe(owner, SourceType::SeEnum::Cancel);
                        }
                    })
                    .AddTo(owner);
            },
            [openFailure = std::move(openFailure)](std::exception_ptr error) {
                engine::Debug::LogException(error, openFailure);
            })
        .AddTo(owner);
}

}  // namespace Selvora::Scripts::Ui
