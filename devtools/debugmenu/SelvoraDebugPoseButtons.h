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

// Zeroes every key of the avatar's face, then sets the label's key to 1.
class SelvoraDebugExpressionButton : public SelvoraDebugAvatarButton {
protected:
    void OnClick() override;
};

// Cross-fades the avatar's animator to the state named by the label, over 0.25 s of fixed time,
// once the clip of that name is marked legacy. No avatar: nothing; no such clip: logged, nothing.
class SelvoraDebugPoseButton : public SelvoraDebugAvatarButton {
public:
    static constexpr float FixedTransitionDuration = 0.25f;

protected:
    void OnClick() override;
};
