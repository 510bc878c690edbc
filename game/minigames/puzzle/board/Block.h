#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"

namespace Puzzle::Scripts {

// One block of the board. Kinds: 1 to 4 attack with a stat each, 5 and 6 never attack, 6 is the
// obstruction that swaps make and never choose. It slides towards `_moveTo` by `_speed` of the
// remaining way each frame.
class Block : public engine::Component {
public:
    engine::Handle<ui::RectTransform> RectTransform;
    std::int32_t _type = 0;
    engine::Vector2 _posInBoard;
    bool _dieAfterAnim = false;
    engine::Color _particleColor = engine::Color::white();
    engine::Vector2 _moveTo;
    engine::Vector2 _scale;
    bool _isAnimation = false;
    float _speed = 0.3f;
    std::string spriteName;
    engine::Handle<ui::Image> _image;
    bool _isSelected = false;

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);

    void touchDown();
    void touchUp();
    bool isAnimation() const { return _isAnimation; }
    void moveTo(engine::Vector2 target);
    void moveToX(float x);
    void moveToY(float y);

    // The cell it occupies, truncated to integers.
    std::int32_t Column() const { return static_cast<std::int32_t>(_posInBoard.x); }
    std::int32_t Row() const { return static_cast<std::int32_t>(_posInBoard.y); }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Puzzle::Scripts
