/*
 * Opens a notice dialog with a localized or ready-made text and runs an optional callback after it
 * closes.
 */
#include "game/shop/ShopNotice.h"

#include <utility>

#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"
#include "game/data/facade/NuvelaData.h"

namespace Selvora::Scripts::Shop {

namespace {
using Dravo::URP::DIalog::IConfirm;

// Take(1) ends the stream at the first close, so the callback cannot run twice. If the screen has
// already gone, the stream completes without a value and the callback does not run.
rx::Observable<rx::Unit> ClosedOnce(const engine::Handle<IConfirm>& screen) {
    auto* opened = screen.Get();
    if (opened == nullptr) return rx::Empty<rx::Unit>();
    return opened->CloseSubject().AsObservable().Take(1);
}
}  // namespace

void ShowNotice(std::string_view key, std::function<void()> onClosed) {
    ShowNoticeText(Utility::NuvelaData::LocalizeText(key), std::move(onClosed));
}

void ShowNoticeText(std::string text, std::function<void()> onClosed) {
    auto notice = Common::Ui::Dialog::Dialog::Notice();
    // Set before opening, so the dialog has its text from the start.
    notice->Message.SetValue(std::move(text));
    notice->OpenAsObservable()
        .SelectMany(&ClosedOnce)
        .Subscribe([onClosed = std::move(onClosed)](const rx::Unit&) {
            if (onClosed) onClosed();
        })
        .Detach();
}

}  // namespace Selvora::Scripts::Shop
