#pragma once

#include "devtools/debugmenu/SelvoraDebugAvatarButton.h"

// Cross-fades the avatar's animator to the state named by the label, over 0.25 s of fixed time,
// once the clip of that name is marked legacy. No avatar: nothing; no such clip: logged, nothing.
class SelvoraDebugPoseButton : public SelvoraDebugAvatarButton {
public:
    static constexpr float FixedTransitionDuration = 0.25f;

protected:
    void OnClick() override;
};
