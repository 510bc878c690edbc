#pragma once

#include "devtools/debugmenu/SelvoraDebugAvatarButton.h"

// Zeroes every key of the avatar's face, then sets the label's key to 1.
class SelvoraDebugExpressionButton : public SelvoraDebugAvatarButton {
protected:
    void OnClick() override;
};
