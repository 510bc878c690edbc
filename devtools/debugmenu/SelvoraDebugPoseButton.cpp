/*
 * Plays the pose a button's label names by searching the clips of the avatar's current animator
 * controller on each click, so a swapped controller is picked up without further setup.
 */
#include "devtools/debugmenu/SelvoraDebugPoseButton.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Text.h"

void SelvoraDebugPoseButton::OnClick() {
    auto* proxy = engine::FindObjectOfType<avatar::BlendShapeProxy>();
    if (proxy == nullptr) return;
    auto* animator = proxy->GetComponent<anim::Animator>();
    const std::string name = Label() != nullptr ? Label()->text() : std::string();
    // A missing animator and a missing controller both become null here and end in the same log
    // line as an unknown name.
    const auto& controller = animator != nullptr ? animator->runtimeAnimatorController() : nullptr;
    if (controller != nullptr)
        for (const auto& clip : controller->animationClips)
            if (clip && clip->name == name) {
                // The mark stays on the clip after the fade.
                clip->legacy = true;
                animator->CrossFadeInFixedTime(name, FixedTransitionDuration);
                return;
            }
    engine::Debug::Log("SelvoraDebugPoseButton: no animation clip named \"" + name + "\"");
}
