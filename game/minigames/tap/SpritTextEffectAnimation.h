#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/WorldRichText.h"

namespace Selvora::Scripts::TapGame {

// A scored walker's points, rising one unit over half a second and then gone.
class SpritTextEffectAnimation : public engine::Component {
public:
    static constexpr double RiseSeconds = 0.5;

    void SetWidgets(ui::WorldRichText* label) { _txtSpilit = label; }
    void Play(std::int32_t point, std::int32_t sortingOrder);
    void GetPointAnimationComplete();

private:
    engine::Handle<ui::WorldRichText> _txtSpilit;
};

}  // namespace Selvora::Scripts::TapGame
