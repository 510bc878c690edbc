/*
 * Shows one facial expression per click on whichever avatar face the scene holds at that moment,
 * looking the face up anew so that nothing is kept between clicks.
 */
#include "devtools/debugmenu/SelvoraDebugExpressionButton.h"

#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Text.h"

void SelvoraDebugExpressionButton::OnClick() {
    auto* proxy = engine::FindObjectOfType<avatar::BlendShapeProxy>();
    if (proxy == nullptr) {
        engine::Debug::Log("SelvoraDebugExpressionButton: no avatar face in the scene");
        return;
    }
    // Zeroing must come first: after the next step it would wipe the chosen expression, and
    // without it earlier ones would mix in.
    for (const auto& clip : proxy->Clips()) proxy->ImmediatelySetValue(avatar::ShapeKey{clip.Preset, clip.Name}, 0);
    if (ui::Text* label = Label()) proxy->ImmediatelySetValue(avatar::ShapeKey::FromName(label->text()), 1);
}
