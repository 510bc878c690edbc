#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

// Base of the debug menu's avatar buttons: the button on the same object and the first label
// among its children, whose text names what the button shows.
class SelvoraDebugAvatarButton : public engine::Component {
protected:
    void Awake() override;
    virtual void OnClick() = 0;
    ui::Button* Button() const { return _button.Get(); }
    ui::Text* Label() const { return _text.Get(); }

private:
    engine::Handle<ui::Button> _button;
    engine::Handle<ui::Text> _text;
};
