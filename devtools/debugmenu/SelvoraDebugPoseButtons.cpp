/*
 * Gives the avatar buttons their shared wiring and their two actions. Awake finds the button and
 * its label and routes clicks to the virtual OnClick, where one kind sets a facial expression and
 * the other starts a pose. Both read the label and look up the avatar at click time, so a changed
 * text or a replaced avatar takes effect on the next click.
 */
#include "devtools/debugmenu/SelvoraDebugPoseButtons.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

void SelvoraDebugAvatarButton::Awake() {
    _button = GetComponent<ui::Button>();
    _text = GetComponentInChildren<ui::Text>(true);
    // AddTo ties the subscription to this component, which the lambda captures by raw pointer.
    // Without a button nothing is subscribed.
    if (ui::Button* button = _button.Get()) button->OnClickAsObservable().Subscribe([this](rx::Unit) { OnClick(); }).AddTo(*this);
}

void SelvoraDebugExpressionButton::OnClick() {
    auto* proxy = engine::FindObjectOfType<avatar::BlendShapeProxy>();
    if (proxy == nullptr) {
        engine::Debug::Log("SelvoraDebugExpressionButton: no avatar face in the scene");
        return;
    }
    // Clears the previous expression, since setting one key leaves the others as they were.
    for (const auto& clip : proxy->Clips()) proxy->ImmediatelySetValue(avatar::ShapeKey{clip.Preset, clip.Name}, 0);
    if (ui::Text* label = Label()) proxy->ImmediatelySetValue(avatar::ShapeKey::FromName(label->text()), 1);
}

void SelvoraDebugPoseButton::OnClick() {
    auto* proxy = engine::FindObjectOfType<avatar::BlendShapeProxy>();
    if (proxy == nullptr) return;
    auto* animator = proxy->GetComponent<anim::Animator>();
    const std::string name = Label() != nullptr ? Label()->text() : std::string();
    const auto& controller = animator != nullptr ? animator->runtimeAnimatorController() : nullptr;
    if (controller != nullptr)
        for (const auto& clip : controller->animationClips)
            if (clip && clip->name == name) {
                // The first clip of the name wins: the return below leaves later ones of the same
                // name unmarked.
                clip->legacy = true;
                animator->CrossFadeInFixedTime(name, FixedTransitionDuration);
                return;
            }
    engine::Debug::Log("SelvoraDebugPoseButton: no animation clip named \"" + name + "\"");
}
