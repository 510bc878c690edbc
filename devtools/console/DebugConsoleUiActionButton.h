#pragma once

#include "devtools/console/DebugConsoleUiActionBase.h"

namespace Dravo::Debugger {

// Button rows: each shows its event's text and runs its action on a click.
class DebugConsoleUiActionButton final : public DebugConsoleUiActionBase {
public:
    explicit DebugConsoleUiActionButton(Debugger::ViewItem item)
        : DebugConsoleUiActionBase(std::move(item)), _item(ViewItem) {}
    void SetAction() override;

private:
    const Debugger::ViewItem& _item;
};

}  // namespace Dravo::Debugger
