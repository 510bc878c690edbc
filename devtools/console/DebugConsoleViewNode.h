#pragma once

#include "platform/engine/objects/Component.h"

namespace Dravo::Debugger {

// On a row template: while IsStartAtHide is set, the object deactivates itself each time it
// becomes active, so the template itself never shows; the console clears it on each row it makes.
class DebugConsoleViewNode : public engine::Component {
public:
    bool IsStartAtHide = false;

protected:
    void OnEnable() override;
};

}  // namespace Dravo::Debugger
