#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Puzzle::Scripts {

// The rising amount over the board: scale level / 10 + 0.5, colour (0.95, 1 - level / 10, 0, 1),
// the amount as a whole number. It fades in and rises 40 over 0.5 s, waits 0.8 s, fades out over
// 0.2 s, waits 0.3 s and is gone.
class DamageLabel : public engine::Component {
public:
    engine::Handle<ui::RichText> _txtDamage;
    engine::Handle<ui::Image> _image;

    void go(float damage, engine::GameObject& panel, engine::Vector2 lastPos, float level);

    static float ScaleOf(float level) { return level / 10 + 0.5f; }
    static engine::Color ColourOf(float level) { return {0.95f, 1 - level / 10, 0, 1}; }

    void animStart();
};

}  // namespace Puzzle::Scripts
