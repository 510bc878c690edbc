/*
 * Finds the button and label once on Awake and routes clicks to the subclass's OnClick; with no
 * button, nothing is subscribed.
 */
#include "devtools/debugmenu/SelvoraDebugAvatarButton.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

void SelvoraDebugAvatarButton::Awake() {
    _button = GetComponent<ui::Button>();
    _text = GetComponentInChildren<ui::Text>(true);
    if (ui::Button* button = _button.Get()) button->OnClickAsObservable().Subscribe([this](rx::Unit) { OnClick(); }).AddTo(*this);
}
