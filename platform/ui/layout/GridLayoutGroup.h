#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

// The layout settings of a grid of equal cells on a UI object: each cell's size and the spacing
// between cells. Nothing here places children; readers (a paged view) take the settings.
class GridLayoutGroup final : public engine::Component {
public:
    engine::Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(engine::Vector2 size) { cellSize_ = size; }
    engine::Vector2 spacing() const { return spacing_; }
    void SetSpacing(engine::Vector2 spacing) { spacing_ = spacing; }

private:
    engine::Vector2 cellSize_{100, 100};
    engine::Vector2 spacing_;
};

// Nothing lays children out by itself here: with a grid on `parent`, child `index` takes its cell,
// left to right from the top, as many to a line as the parent's width holds. Without a grid (or
// without rectangles) the child stays where its template puts it.
void PlaceInGrid(engine::Transform& parent, engine::GameObject& child, std::int32_t index);
// The same for a child just made: its index is its place among the parent's children that are
// not being destroyed (rows removed this frame still count as children until the frame ends).
void PlaceInGrid(engine::Transform& parent, engine::GameObject& child);

}  // namespace ui
