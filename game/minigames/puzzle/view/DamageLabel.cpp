/*
 * Places a damage amount on a panel and plays its short life. The go method sets parent, scale and
 * position first, because animStart reads the position to work out where the rise ends. Two timers
 * then fade the label and destroy its object, so the caller has nothing to clean up.
 */
#include "game/minigames/puzzle/view/DamageLabel.h"

#include "game/minigames/puzzle/system/WholeNumber.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Timer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTweens.h"

namespace Puzzle::Scripts {

void DamageLabel::go(float damage, engine::GameObject& panel, engine::Vector2 lastPos, float level) {
    transform().SetParent(&panel.transform(), false);
    // Level 5 gives scale 1.0 and green 0.5; level 10 gives scale 1.5 and green 0.
    const float scale = ScaleOf(level);
    transform().SetLocalScale({scale, scale, scale});
    transform().SetLocalPosition({lastPos.x, lastPos.y, 1});
    animStart();
    if (auto* text = _txtDamage.Get()) text->SetText(WholeNumberText(damage));
    if (auto* image = _image.Get()) image->SetColor(ColourOf(level));
}

void DamageLabel::animStart() {
    const engine::Vector3 at = transform().localPosition();
    if (auto* image = _image.Get()) tween::AlphaTo(*image, 1, 0.5);
    tween::LocalMoveTo(transform(), {at.x, at.y + 40, 0}, 0.5);
    // Fade out after the rise and 0.8 s of rest; gone 0.3 s after the fade.
    engine::Handle<DamageLabel> self(this);
    // Both timers count from the same moment: the fade runs from 1.3 s to 1.5 s, and the object
    // goes at 1.8 s.
    rx::Timer(0.5 + 0.8)
        .Subscribe([self](const auto&) {
            if (DamageLabel* label = self.Get(); label != nullptr && label->_image)
                tween::AlphaTo(*label->_image, 0, 0.2);
        })
        .AddTo(*this);
    rx::Timer(0.5 + 0.8 + 0.2 + 0.3)
        .Subscribe([self](const auto&) {
            if (DamageLabel* label = self.Get()) engine::Destroy(&label->gameObject());
        })
        .AddTo(*this);
}

}  // namespace Puzzle::Scripts
