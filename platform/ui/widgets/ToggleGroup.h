#pragma once

#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace ui {

class Toggle;

class ToggleGroup final : public engine::Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Members that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Switches every member off, notifying each that changes, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);

    // Called by Toggle.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every member but `toggle` off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

private:
    bool allowSwitchOff_ = false;
    bool clearing_ = false;
    std::vector<engine::Handle<Toggle>> toggles_;

    friend class Toggle;
};

}  // namespace ui
