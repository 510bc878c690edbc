/*
 * Turns the spinner image to follow Amount while the screen lives.
 */
#include "framework/presentation/dialog/screens/Loading.h"

#include "framework/presentation/dialog/detail/Required.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::URP::DIalog {

void Loading::Awake() {
    ModalScreen::Awake();
    engine::Handle<ui::Image> spinner(&detail::Required(_spinner.Get(), "spinner image"));
    _amount
        .Subscribe([spinner](const float& amount) {
            if (amount > 1.0f) return;
            // A negative z angle turns clockwise: 0.25 gives -90 degrees, and 1 gives -360, which
            // looks the same as 0.
            if (auto* image = spinner.Get())
                image->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -360.0f * amount));
        })
        .AddTo(Disposables());
}

}  // namespace Dravo::URP::DIalog
