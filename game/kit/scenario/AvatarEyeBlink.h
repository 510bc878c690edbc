#pragma once

#include <functional>

#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/ui/EyeBlinkBase.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace Selvora::Scripts::Scenario {

// Blinks the avatar on its object; while IsLockEyeBlinking a due blink waits, looking again every
// second.
class AvatarEyeBlink : public scenario::EyeBlinkBase {
public:
    bool IsLockEyeBlinking = false;

protected:
    void Awake() override;
    void OnDestroy() override { life_.Cancel(); }
    void DoEyeBlink(std::function<void()> onComplete) override;

private:
    task::Task<void> CoEyeBlink(std::function<void()> onComplete);

    engine::Handle<avatar::BlendShapeProxy> proxy_;
    task::CancellationTokenSource life_;
};

}  // namespace Selvora::Scripts::Scenario
