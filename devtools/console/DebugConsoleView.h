#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::Debugger {

// The console panel's scroll view; rows are made under its content object.
class DebugConsoleView : public engine::Component {
public:
    engine::GameObject* Content() const { return _content.Get(); }
    // Set by the template.
    void SetContent(engine::GameObject* content) { _content = content; }

private:
    engine::Handle<engine::GameObject> _content;
};

}  // namespace Dravo::Debugger
