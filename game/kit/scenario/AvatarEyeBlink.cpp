/*
 * Plays one blink by setting the blink shape to 0.75, waiting 0.05 s and setting it back to 0,
 * then calls the completion callback. The waits use the token of life_, which OnDestroy cancels.
 */
#include "game/kit/scenario/AvatarEyeBlink.h"

#include "platform/task/Delay.h"

namespace Selvora::Scripts::Scenario {

void AvatarEyeBlink::Awake() { proxy_ = GetComponent<avatar::BlendShapeProxy>(); }

void AvatarEyeBlink::DoEyeBlink(std::function<void()> onComplete) { CoEyeBlink(std::move(onComplete)).Forget(); }

task::Task<void> AvatarEyeBlink::CoEyeBlink(std::function<void()> onComplete) {
    const task::CancellationToken token = life_.Token();
    while (IsLockEyeBlinking) co_await task::Delay(1.0, token);
    const auto blink = avatar::ShapeKey::FromPreset(avatar::BlendShapePreset::Blink);
    if (avatar::BlendShapeProxy* proxy = proxy_.Get()) proxy->ImmediatelySetValue(blink, 0.75f);
    co_await task::Delay(0.05, token);
    // Read from the handle again, because the proxy may have been destroyed during the wait.
    if (avatar::BlendShapeProxy* proxy = proxy_.Get()) proxy->ImmediatelySetValue(blink, 0.0f);
    onComplete();
}

}  // namespace Selvora::Scripts::Scenario
