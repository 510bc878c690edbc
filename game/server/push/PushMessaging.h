#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/container/BaseManager.h"

namespace Common::Push {

class MessagingHandOff;

// Keeps the device token of the push service for the login. On its first frame it starts the
// service's dependency check; the check's continuation and the service's events run on the
// service's own thread, which only writes to a lock-guarded hand-off slot. Each frame the
// manager drains the slot on the main thread: MessagingToken is written and read there only.
class PushMessaging : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    PushMessaging();

    // Before the first scene loads: makes the manager.
    static void Initialize();
    ~PushMessaging() override;

    // The latest token drained from the service; none until the first one. Main thread.
    const std::optional<std::string>& MessagingToken() const { return messagingToken_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrainHandOff();

    std::shared_ptr<MessagingHandOff> handOff_;
    std::optional<std::string> messagingToken_;
};

}  // namespace Common::Push
