#pragma once

#include "devtools/console/DebugConsoleUiActionBase.h"

namespace Dravo::Debugger {

// Text rows: each follows its event's text.
class DebugConsoleUiActionText final : public DebugConsoleUiActionBase {
public:
    explicit DebugConsoleUiActionText(Debugger::ViewItem item)
        : DebugConsoleUiActionBase(std::move(item)), _item(ViewItem) {}
    void SetAction() override;

private:
    const Debugger::ViewItem& _item;
};

}  // namespace Dravo::Debugger
