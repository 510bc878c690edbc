/*
 * Holds the pieces of a drawn link chain in parallel stacks, newest at the back. NewCurrentLine
 * begins the line that a later Push moves into the line stacks. Push and Pop keep the stacks in
 * step, but the accessors hand out mutable references, so a caller that edits one stack must keep
 * the others matching.
 */
#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"

namespace Puzzle::Scripts {

class Block;

// The chain being drawn: a dot on each linked block, a finished line per link and the current
// line from the last block to the finger.
class Drawer : public engine::Component {
public:
    // A null template is allowed: Make then creates a bare object named Line in its place.
    const engine::Template* _dotLineTemplate = nullptr;
    const engine::Template* _dotLineBgTemplate = nullptr;
    const engine::Template* _connectLineTemplate = nullptr;
    const engine::Template* _connectLineBgTemplate = nullptr;

    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    std::vector<engine::Handle<Block>>& StackBlock() { return stackBlock_; }
    Objects& StackDot() { return stackDot_; }
    Objects& StackDotBg() { return stackDotBg_; }
    Objects& StackLine() { return stackLine_; }
    Objects& StackLineBg() { return stackLineBg_; }
    // False before the first NewCurrentLine and after DotLineDestroy; in that state Push adds a
    // dot without storing a line.
    bool HasCurrentLine() const { return static_cast<bool>(_currentLine); }
    engine::GameObject* CurrentLine() const { return _currentLine.Get(); }

    engine::GameObject* MakeDot(engine::Transform& parent) { return Make(_dotLineTemplate, parent); }
    engine::GameObject* MakeLine(engine::Transform& parent) { return Make(_connectLineTemplate, parent); }
    engine::GameObject* MakeDotBg(engine::Transform& parent) { return Make(_dotLineBgTemplate, parent); }
    engine::GameObject* MakeLineBg(engine::Transform& parent) { return Make(_connectLineBgTemplate, parent); }

    bool ExistsBlockInStack(const Block& block) const;
    void NewCurrentLine(engine::Transform& parent, engine::Vector3 setPosition);
    void Push(engine::Transform& parent, Block& block);
    void DrawConnectLine(engine::Vector3 setPosition);
    void Pop();
    void DotLineDestroy();

private:
    static engine::GameObject* Make(const engine::Template* source, engine::Transform& parent);

    // Oldest first, so back() is the block that Pop removes.
    std::vector<engine::Handle<Block>> stackBlock_;
    Objects stackDot_;
    Objects stackDotBg_;
    // When a current line is started after each Push, n linked blocks have n - 1 finished lines:
    // three blocks, two lines.
    Objects stackLine_;
    Objects stackLineBg_;
    engine::Handle<engine::GameObject> _currentLine;
    engine::Handle<engine::GameObject> _currentLineBg;
};

}  // namespace Puzzle::Scripts
