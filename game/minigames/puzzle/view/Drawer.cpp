/*
 * Builds and undoes the drawn chain of linked blocks. For each link the order is Push for the
 * block, NewCurrentLine at its position, then DrawConnectLine as the target point moves. Push
 * files the current line as finished, and Pop takes the last finished one back. Background objects
 * go through the same steps as the foreground ones.
 */
#include "game/minigames/puzzle/view/Drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/minigames/puzzle/board/Block.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Puzzle::Scripts {

engine::GameObject* Drawer::Make(const engine::Template* source, engine::Transform& parent) {
    if (source == nullptr) return &engine::GameObject::Create("Line", &parent);
    return &engine::Instantiate(*source, &parent);
}

bool Drawer::ExistsBlockInStack(const Block& block) const {
    return std::any_of(stackBlock_.begin(), stackBlock_.end(),
                       [&](const engine::Handle<Block>& b) { return b.Get() == &block; });
}

void Drawer::NewCurrentLine(engine::Transform& parent, engine::Vector3 setPosition) {
    _currentLine = MakeLine(parent);
    _currentLineBg = MakeLineBg(parent);
    for (engine::GameObject* line : {_currentLine.Get(), _currentLineBg.Get()}) {
        // The y scale of 0 gives the line no length until DrawConnectLine stretches it.
        line->transform().SetLocalScale({12, 0, 1});
        line->transform().SetLocalPosition(setPosition);
    }
}

void Drawer::Push(engine::Transform& parent, Block& block) {
    stackBlock_.emplace_back(&block);
    block.touchDown();
    const engine::Vector3 at = block.transform().localPosition();
    engine::GameObject* dot = MakeDot(parent);
    engine::GameObject* dotBg = MakeDotBg(parent);
    for (engine::GameObject* made : {dot, dotBg}) {
        made->transform().SetLocalScale({24, 24, 1});
        made->transform().SetLocalPosition(at);
    }
    stackDot_.emplace_back(dot);
    stackDotBg_.emplace_back(dotBg);
    // The first block of a chain has no line to finish. For later ones the current line is stored
    // and its end set on the new dot; until NewCurrentLine runs, the stored and the current line
    // are the same object.
    if (_currentLine) {
        stackLine_.push_back(_currentLine);
        stackLineBg_.push_back(_currentLineBg);
        DrawConnectLine(dot->transform().localPosition());
    }
}

void Drawer::DrawConnectLine(engine::Vector3 setPosition) {
    engine::GameObject* line = _currentLine.Get();
    if (line == nullptr) return;
    const engine::Vector3 p = line->transform().localPosition();
    const float dx = setPosition.x - p.x;
    const float dy = setPosition.y - p.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // From (0, 0) to (85, 0) the cosine is 0, so the angle is 90 and the z rotation -90; to (-85,
    // 0) the angle becomes 360 - 90 = 270. A zero length keeps angle 0 and avoids a division by
    // zero.
    float angle = 0;
    if (length > 0) {
        // The angle between the direction and up, clockwise turns read as 360 - a.
        const float cosine = std::clamp(dy / length, -1.0f, 1.0f);
        angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
        if (dx / length < 0) angle = 360 - angle;
    }
    for (engine::GameObject* made : {line, _currentLineBg.Get()}) {
        if (made == nullptr) continue;
        made->transform().SetLocalEulerAngles({0, 0, -angle});
        made->transform().SetLocalScale({9, length, 0});
    }
}

void Drawer::Pop() {
    if (stackBlock_.empty()) return;
    if (Block* last = stackBlock_.back().Get()) last->touchUp();
    stackBlock_.pop_back();
    auto destroyLast = [](Objects& objects) {
        if (objects.empty()) return;
        engine::Destroy(objects.back().Get());
        objects.pop_back();
    };
    destroyLast(stackDot_);
    destroyLast(stackDotBg_);
    // With A and B linked, popping B destroys the line that starts at B, and the line from A to B
    // becomes the current one again. Popping the only block finds no stored line, so the current
    // line stays.
    if (!stackLine_.empty()) {
        engine::Destroy(_currentLine.Get());
        _currentLine = stackLine_.back();
        stackLine_.pop_back();
    }
    if (!stackLineBg_.empty()) {
        engine::Destroy(_currentLineBg.Get());
        _currentLineBg = stackLineBg_.back();
        stackLineBg_.pop_back();
    }
}

// The block stack is left as it is, so the linked blocks can still be read afterwards; emptying it
// is up to the caller.
void Drawer::DotLineDestroy() {
    for (Objects* objects : {&stackDot_, &stackDotBg_, &stackLine_, &stackLineBg_}) {
        for (auto& made : *objects) engine::Destroy(made.Get());
        objects->clear();
    }
    engine::Destroy(_currentLine.Get());
    engine::Destroy(_currentLineBg.Get());
    // With a null handle, the next Push starts a new chain and stores no line.
    _currentLine = nullptr;
    _currentLineBg = nullptr;
}

}  // namespace Puzzle::Scripts
