/*
 * Connects the two buttons, once the screen starts, to one answer sent through clickSubject_.
 */
#include "framework/presentation/dialog/screens/YesNo.h"

#include "framework/presentation/dialog/detail/AnswerOnce.h"

namespace Dravo::URP::DIalog {

void YesNo::Start() {
    ModalScreen::Start();
    detail::AnswerOnce(_okButton.Get(), _noButton.Get(), clickSubject_.Observer(), Disposables());
}

}  // namespace Dravo::URP::DIalog
