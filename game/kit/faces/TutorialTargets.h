#pragma once

namespace Selvora::Scripts::Scenario {

// What the tutorial's tap-target step needs of screens that live above the story feature; the
// screens implement these, so the step finds them among the scene's components.

// A screen whose menus stay hidden until the tutorial has begun (the town hub).
class ITutorialMenus {
public:
    virtual ~ITutorialMenus() = default;
    virtual void ShowMenus() = 0;
};

// A list row that is open to a tap (the mission list's first, uncovered row).
class ITutorialOpenRow {
public:
    virtual ~ITutorialOpenRow() = default;
    virtual bool IsOpen() const = 0;
};

}  // namespace Selvora::Scripts::Scenario
