#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"
#include "platform/ui/events/TapResult.h"

namespace ui {

// Routes fingers to UI objects. There is no device here: fingers come from the pointer feed below
// (tests, the scripted play-through), and each call delivers its events at once, between frames.
//
// A press raycasts every canvas (RaycastAll) and takes the top hit. The press goes to the nearest
// object at or above the hit with a pointer-down handler, else with a click handler; the nearest
// drag handler gets initialize-potential-drag. Moving a pressed finger by the drag threshold (or
// at all, when a handler switched the threshold off) begins a drag, which takes the pointer from
// the pressed object (it gets its pointer-up, and no click follows); each move is then a drag.
// Lifting delivers pointer-up to the pressed object, a click when the top hit's click handler is
// still that object, and end-drag to a dragging handler.
//
// While fingers are down the engine Input's touch count counts them; finger 0 also moves the
// mouse position and holds mouse button 0 (latched by the next frame, as the engine latches all
// input: a Tap, down and up in one call, is never seen as a held button).
//
// Where no graphic is hit, a scene object with a 2D box collider under the finger takes it, as
// the cameras with a Physics2DRaycaster see it (PickObject2D). Each time the top object under a
// finger changes, the new one's nearest pointer-enter handler is told, pressed or not.
//
// Selection: a press on a selectable that is interactable selects it; a press anywhere else
// clears the selection.
class EventSystem final : public engine::Component {
public:
    // The event system most recently enabled that is still enabled; null when there is none.
    static EventSystem* current();

    engine::GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(engine::GameObject* object) { selected_ = object; }
    std::int32_t pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(std::int32_t pixels) { dragThreshold_ = pixels; }

    // Every graphic under the event's position, top first: overlay canvases over camera canvases,
    // camera canvases by their camera's depth, then by sorting order, then canvases in scene order
    // (later on top), then graphics in hierarchy order within their canvas (later on top).
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;
    // Whether the finger's latest position was over a UI graphic.
    bool IsPointerOverGameObject(std::int32_t pointerId = 0) const;
    // The record of a finger that has touched at least once; null otherwise.
    const PointerEventData* pointerData(std::int32_t pointerId = 0) const;

    // --- pointer feed ---
    void PointerDown(engine::Vector2 position, std::int32_t pointerId = 0);
    // Ignored for a finger that is not down.
    void PointerMove(engine::Vector2 position, std::int32_t pointerId = 0);
    // Moves there first when the finger is elsewhere; ignored for a finger that is not down.
    void PointerUp(engine::Vector2 position, std::int32_t pointerId = 0);
    // Down at `from`, `steps` equal moves to `to`, up at `to`.
    void Drag(engine::Vector2 from, engine::Vector2 to, std::int32_t steps = 4, std::int32_t pointerId = 0);

    // A finger down and up at a screen point, reporting what it reached.
    TapResult Tap(engine::Vector2 position, std::int32_t pointerId = 0);
    // A finger at the centre of the object's rectangle. It reaches the object when the top hit
    // there is the object or one of its descendants; anything else on top is reported as the
    // blocker.
    TapResult Tap(const engine::GameObject& target, std::int32_t pointerId = 0);
    // What Tap(target) would report, without a finger: whether the object takes taps now.
    TapResult Probe(const engine::GameObject& target) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& Record(std::int32_t pointerId);
    void Raycast(PointerEventData& data) const;
    void Deselect(engine::GameObject* pressedOver);
    TapResult Judge(engine::Vector2 position, const engine::GameObject* target) const;

    engine::Handle<engine::GameObject> selected_;
    std::int32_t dragThreshold_ = 10;
    std::map<std::int32_t, PointerEventData> pointers_;
    std::map<std::int32_t, bool> down_;
    engine::Handle<engine::GameObject> lastClicked_;
};

}  // namespace ui
