/*
 * Drives views through their opening and closing states, and passes dialogs to listeners or
 * records them for a later button press. Callbacks may call back into these objects, so state is
 * rechecked or copied around them.
 */
#include "platform/scenario/ui/View.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace scenario {

void View::Open() {
    status_ = ViewStatus::Opening;
    gameObject().SetActive(true);
    OnOpen();
    // If OnOpen closed the view, its Closed status must stand.
    if (status_ == ViewStatus::Opening) status_ = ViewStatus::Opened;
}

void View::Close() {
    status_ = ViewStatus::Closing;
    OnClose();
    if (status_ != ViewStatus::Closing) return;
    status_ = ViewStatus::Closed;
    gameObject().SetActive(false);
}

void OpenDialogEvent::Invoke(const std::string& message, const std::vector<DialogButton>& buttons) const {
    // A listener may add or remove listeners while the copy is walked.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener(message, buttons);
}

void SystemUi::OpenDialog(const std::string& message, const std::vector<DialogButton>& buttons) {
    opened_.push_back({message, buttons});
    engine::Debug::Log("scenario dialog: " + message);
}

bool SystemUi::Press(std::size_t button) {
    if (opened_.empty() || button >= opened_.back().Buttons.size()) return false;
    // Copied because the click may open another dialog, and growing the list would move this
    // button.
    const DialogButton pressed = opened_.back().Buttons[button];
    if (pressed.OnClick) pressed.OnClick();
    return true;
}

}  // namespace scenario
