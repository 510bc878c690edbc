/*
 * Switches the object off from inside OnEnable, so SetActive(true) alone cannot show a flagged
 * one.
 */
#include "devtools/console/DebugConsoleViewNode.h"

#include "platform/engine/objects/GameObject.h"

namespace Dravo::Debugger {

void DebugConsoleViewNode::OnEnable() {
    if (IsStartAtHide) gameObject().SetActive(false);
}

}  // namespace Dravo::Debugger
