/*
 * Handles a block's press feedback, its slide and its removal. Presses change scale and tint at
 * once, while the move functions only record a target that Update approaches frame by frame.
 * Removal waits for the slide to finish.
 */
#include "game/minigames/puzzle/board/Block.h"

#include <cmath>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Puzzle::Scripts {

void Block::SetIsSelected(bool selected) {
    _isSelected = selected;
    // The image is found in Start; before that only the flag changes.
    if (_image) _image->SetColor(selected ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::white());
}

void Block::touchDown() {
    SetIsSelected(true);
    const engine::Vector3 s = transform().localScale();
    // Saved before enlarging, so that touchUp can restore it; a scale of 3 grows to 3.1.
    _scale = {s.x, s.y};
    transform().SetLocalScale({s.x + s.x / 30, s.y + s.y / 30, 0});
}

void Block::touchUp() {
    // A release before any press would shrink the block to nothing.
    if (std::fabs(_scale.x) < 0.001f) {
        const engine::Vector3 s = transform().localScale();
        _scale = {s.x, s.y};
    }
    transform().SetLocalScale({_scale.x, _scale.y, 0});
    SetIsSelected(false);
}

void Block::moveTo(engine::Vector2 target) {
    _moveTo = target;
    _isAnimation = true;
}

// Takes the current y as target, so a vertical slide under way stops where it is.
void Block::moveToX(float x) { moveTo({x, transform().localPosition().y}); }

void Block::moveToY(float y) { moveTo({transform().localPosition().x, y}); }

void Block::Start() {
    _image = gameObject().GetComponent<ui::Image>();
    if (!RectTransform) RectTransform = gameObject().GetComponent<ui::RectTransform>();
}

void Block::Update() {
    if (_isAnimation) {
        const engine::Vector3 p = transform().localPosition();
        // At the default speed a block 100 away moves 30 and has 70 left.
        const engine::Vector2 step{(p.x - _moveTo.x) * _speed, (p.y - _moveTo.y) * _speed};
        transform().SetLocalPosition({p.x - step.x, p.y - step.y, 0});
        // Ends the slide once both steps are tiny, without snapping to the exact target.
        if (std::fabs(step.x) < 0.1f && std::fabs(step.y) < 0.1f) _isAnimation = false;
    } else if (_dieAfterAnim) {
        engine::Destroy(&gameObject());
    }
}

}  // namespace Puzzle::Scripts
