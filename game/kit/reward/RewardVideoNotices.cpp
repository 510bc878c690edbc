/*
 * Opens one-message notices and picks the one that fits a failed rewarded video.
 */
#include "game/kit/reward/RewardVideoNotices.h"

#include "framework/presentation/dialog/Dialog.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

void ShowTextNotice(const char* key) {
    auto notice = Common::Ui::Dialog::Dialog::Notice();
    notice->Message.SetValueAndForceNotify(Settings::TextLabelExtends::ReturnTextKey(key));
    // Nobody waits for this notice, so an error while opening it is dropped.
    notice->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
}

void ShowRewardVideoFailure(std::exception_ptr error) {
    try {
        // Rethrowing lets the catch clauses sort the error by type; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const Common::Ads::CancelException&) {
        ShowTextNotice("Message_AdWatch_Cancel");
    } catch (...) {
        ShowTextNotice("Message_AdWatch_Error");
    }
}

}  // namespace Selvora::Scripts::Ui
