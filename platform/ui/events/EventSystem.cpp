/*
 * Turns a feed of finger positions into handler calls and keeps one record per finger id.
 * PointerDown starts the record afresh, and the press and drag targets it chooses stay there for
 * PointerMove and PointerUp, which ignore a finger that is not down. Tap and Drag are built from
 * those three calls, while Judge and Probe work out an outcome from the same raycast without
 * sending events. The down flag and the touch count change together on press and release, so each
 * press needs its release. A process-wide list of enabled systems backs current().
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/physics/Physics2DPicking.h"
#include "platform/ui/events/detail/ExecuteEvents.h"
#include "platform/ui/widgets/Selectable.h"

namespace ui {

namespace {

// Enabled event systems in the order they were enabled; the last live one is current.
std::vector<engine::Handle<EventSystem>>& Enabled() {
    static std::vector<engine::Handle<EventSystem>> systems;
    return systems;
}

// Compares the most significant key first; camera depth counts only between two camera canvases.
// Hits under one sorting canvas skip the module index because their depths share one count: there,
// depth 5 beats depth 3 even if its raycaster was found earlier.
bool DrawnAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.sortingCanvasId != b.sortingCanvasId && a.moduleIndex != b.moduleIndex)
        return a.moduleIndex > b.moduleIndex;
    return a.depth > b.depth;
}

// The ancestor itself counts as a match, and a null object gives false.
bool IsSelfOrDescendant(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = object; o != nullptr;) {
        if (o == &ancestor) return true;
        const engine::Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return false;
}

// Returns the object's own selectable only when it is inactive, disabled or not interactable. Null
// means there is no obstacle, which includes an object without a selectable.
const Selectable* InoperableOn(const engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    const Selectable* s = object->GetComponent<Selectable>();
    return s != nullptr && !(s->isActiveAndEnabled() && s->IsInteractable()) ? s : nullptr;
}

void AdjustTouches(std::int32_t by) {
    auto& input = engine::Input::Current();
    // The clamp keeps a lift from driving the shared count below zero.
    input.SetTouchCount(std::max(0, input.touchCount() + by));
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    // Searched from the back so that the newest system wins; dead or inactive entries are passed
    // over, not removed.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (EventSystem* s = it->Get(); s != nullptr && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable() {
    auto& systems = Enabled();
    // Handles whose object is gone are swept out along with this one.
    std::erase_if(systems, [this](const engine::Handle<EventSystem>& h) { return !h || h.Get() == this; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    std::int32_t index = 0;
    for (const GraphicRaycaster* raycaster : engine::FindObjectsOfType<GraphicRaycaster>()) {
        const auto first = results.size();
        raycaster->Raycast(eventData, results);
        // Only the hits just added get this index. It also rises for a raycaster without hits, so
        // it reflects the order in which the raycasters were found.
        for (auto i = first; i < results.size(); ++i) results[i].moduleIndex = index;
        ++index;
    }
    // Stable, so hits that compare equal keep the order in which they were collected.
    std::stable_sort(results.begin(), results.end(), DrawnAbove);
    return results;
}

bool EventSystem::IsPointerOverGameObject(std::int32_t pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    return data != nullptr && data->pointerEnter;
}

const PointerEventData* EventSystem::pointerData(std::int32_t pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? &it->second : nullptr;
}

PointerEventData& EventSystem::Record(std::int32_t pointerId) {
    // Creates the record on first contact. Inserting into a map does not move its other entries,
    // so references held by PointerDown and PointerMove stay valid when a handler brings in
    // another finger.
    auto& data = pointers_[pointerId];
    data.pointerId = pointerId;
    return data;
}

void EventSystem::Raycast(PointerEventData& data) const {
    const auto hits = RaycastAll(data);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    // Scene objects take the finger only where no UI graphic does.
    if (hits.empty()) data.pointerCurrentRaycast.gameObject = PickObject2D(data.position);
    // Saved before it is overwritten, so a finger resting on one object sends a single enter
    // event. Moving to empty space sends none, but coming back sends a new one.
    const engine::Handle<engine::GameObject> before = data.pointerEnter;
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    if (data.pointerEnter && data.pointerEnter != before)
        detail::ExecuteHierarchy<IPointerEnterHandler>(data.pointerEnter.Get(),
                                                       [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// Keeps the selection only when the press lands on the selectable that already has it. PointerDown
// calls this before the down handlers, so a selection they make is not wiped.
void EventSystem::Deselect(engine::GameObject* pressedOver) {
    if (detail::GetEventHandler<Selectable>(pressedOver) != selected_.Get()) selected_ = nullptr;
}

void EventSystem::PointerDown(engine::Vector2 position, std::int32_t pointerId) {
    // Pressing a finger that is still down first lifts it where it was. That ends its drag and
    // keeps the touch count at one per finger.
    if (down_[pointerId]) PointerUp(Record(pointerId).position, pointerId);
    PointerEventData& data = Record(pointerId);
    // The reset forgets the last entered object as well, so the raycast below sends an enter event
    // even if the finger was last over the same object.
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = engine::Time::unscaledTime();
    down_[pointerId] = true;
    AdjustTouches(+1);
    if (pointerId == 0) {
        auto& input = engine::Input::Current();
        input.SetMousePosition({position.x, position.y, 0});
        input.SetMouseButton(0, true);
    }

    Raycast(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    engine::GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    Deselect(over);
    engine::GameObject* pressed = detail::ExecuteHierarchy<IPointerDownHandler>(
        over, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler the click handler's object counts as pressed, so that PointerUp can
    // match it for the click.
    if (pressed == nullptr) pressed = detail::GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is fixed at the press; later moves go to it even after the finger has left
    // it.
    data.pointerDrag = detail::GetEventHandler<IDragHandler>(over);
    // Sent before any move, so a handler can still switch off the drag threshold in time for the
    // first one.
    if (data.pointerDrag)
        detail::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(),
            [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(engine::Vector2 position, std::int32_t pointerId) {
    if (!down_[pointerId]) return;
    PointerEventData& data = Record(pointerId);
    // Must come before the position is overwritten: a move from (10, 10) to (13, 14) gives (3, 4).
    data.delta = position - data.position;
    data.position = position;
    if (pointerId == 0) engine::Input::Current().SetMousePosition({position.x, position.y, 0});
    Raycast(data);
    // The raycast has already run, so enter events are sent even when no drag follows.
    if (!data.pointerDrag || data.delta == engine::Vector2::zero()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        const engine::Vector2 moved = position - data.pressPosition;
        // Measured from the press point, not from the last move, so small moves add up. With
        // threshold 10, an offset of (6, 7) gives 85 < 100 and waits, while (6, 8) gives exactly
        // 100 and starts the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        detail::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                           [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag on another object takes the press away, so the release sends neither a second
        // pointer-up nor a click. When one object is both pressed and dragged it keeps the press,
        // and a release over it still clicks.
        if (data.pointerPress != data.pointerDrag) {
            detail::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                               [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    detail::Execute<IDragHandler>(data.pointerDrag.Get(), [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(engine::Vector2 position, std::int32_t pointerId) {
    if (!down_[pointerId]) return;
    // Delivers the last stretch as a move, so drag handlers see the final position before the
    // release.
    if (Record(pointerId).position != position) PointerMove(position, pointerId);
    PointerEventData& data = Record(pointerId);
    // Repeated because handlers may have changed what lies under the finger since the last
    // raycast.
    Raycast(data);
    engine::GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    detail::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                       [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    engine::GameObject* clickHandler = detail::GetEventHandler<IPointerClickHandler>(over);
    // A click needs a press that is still held and a release whose nearest click handler is the
    // pressed object; sliding off a button before lifting gives none.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        detail::Execute<IPointerClickHandler>(clickHandler,
                                              [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
        lastClicked_ = clickHandler;
    }
    // End-drag comes after pointer-up and click. The record is cleared only below, so these
    // handlers still see the drag in it.
    if (data.pointerDrag && data.dragging)
        detail::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                         [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    down_[pointerId] = false;
    AdjustTouches(-1);
    if (pointerId == 0) engine::Input::Current().SetMouseButton(0, false);
}

void EventSystem::Drag(engine::Vector2 from, engine::Vector2 to, std::int32_t steps, std::int32_t pointerId) {
    PointerDown(from, pointerId);
    // Fewer than one step still gives one move. Four steps from (0, 0) to (100, 0) stop at x = 25,
    // 50, 75 and 100.
    const std::int32_t count = std::max(1, steps);
    for (std::int32_t i = 1; i <= count; ++i)
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)), pointerId);
    PointerUp(to, pointerId);
}

TapResult EventSystem::Judge(engine::Vector2 position, const engine::GameObject* target) const {
    TapResult result;
    result.position = position;
    PointerEventData probe;
    probe.position = position;
    const auto hits = RaycastAll(probe);
    // Where no graphic is hit, the finger goes to the picked scene object, as Raycast sends it.
    engine::GameObject* top = hits.empty() ? PickObject2D(position) : hits.front().gameObject.Get();
    if (top == nullptr) {
        result.outcome = TapOutcome::Missed;
        return result;
    }
    result.hit = top;
    // Without a target any hit is accepted, so a tap at a bare position is not reported as
    // Blocked.
    if (target != nullptr && !IsSelfOrDescendant(top, *target)) {
        result.outcome = TapOutcome::Blocked;
        result.blocker = top;
        return result;
    }
    engine::GameObject* clickHandler = detail::GetEventHandler<IPointerClickHandler>(top);
    engine::GameObject* pressed = detail::GetEventHandler<IPointerDownHandler>(top);
    // The same fallback as in PointerDown, so the verdict is about the object the press would go
    // to.
    if (pressed == nullptr) pressed = clickHandler;
    if (pressed == nullptr) {
        result.outcome = TapOutcome::Unhandled;
        result.blocker = top;
        return result;
    }
    // Click and press may belong to different objects, and either one can make the tap fail. The
    // click handler is checked first and is the one reported when both are inoperable.
    for (engine::GameObject* candidate : {clickHandler, pressed})
        if (const Selectable* inoperable = InoperableOn(candidate)) {
            result.outcome = TapOutcome::NotInteractable;
            result.blocker = &inoperable->gameObject();
            return result;
        }
    result.outcome = TapOutcome::Reached;
    return result;
}

TapResult EventSystem::Tap(engine::Vector2 position, std::int32_t pointerId) {
    // Judged before the finger goes down, since the handlers may move, disable or remove what is
    // there.
    TapResult result = Judge(position, nullptr);
    lastClicked_ = nullptr;
    PointerDown(position, pointerId);
    result.pressed = Record(pointerId).pointerPress;
    PointerUp(position, pointerId);
    // The events are sent even to an object that is not interactable; only the report leaves the
    // click out.
    if (result.outcome != TapOutcome::NotInteractable) result.clicked = lastClicked_;
    return result;
}

// NotShown covers an inactive object, one with no screen point and one whose centre is off the
// screen. Judge replaces it once there is a point to test.
TapResult EventSystem::Probe(const engine::GameObject& target) const {
    TapResult result;
    result.outcome = TapOutcome::NotShown;
    if (!target.activeInHierarchy()) return result;
    // A scene object outside every canvas is aimed at through its 2D collider.
    const auto area = RectTransform::ScreenRectOf(target);
    const std::optional<engine::Vector2> point = area ? std::optional(area->center()) : ScreenPointOf2D(target);
    if (!point) return result;
    const engine::Vector2 centre = *point;
    result.position = centre;
    const auto& screen = engine::Screen::Current();
    const engine::Rect whole{0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    if (!whole.Contains(centre)) return result;
    return Judge(centre, &target);
}

TapResult EventSystem::Tap(const engine::GameObject& target, std::int32_t pointerId) {
    TapResult result = Probe(target);
    // No finger is sent here. A blocked target is still tapped, and the object on top receives the
    // events.
    if (result.outcome == TapOutcome::NotShown) return result;
    const engine::Vector2 centre = result.position;
    // Cleared so that a click from an earlier tap is not reported as this one's.
    lastClicked_ = nullptr;
    PointerDown(centre, pointerId);
    result.pressed = Record(pointerId).pointerPress;
    PointerUp(centre, pointerId);
    if (result.outcome != TapOutcome::NotInteractable) result.clicked = lastClicked_;
    return result;
}

}  // namespace ui
