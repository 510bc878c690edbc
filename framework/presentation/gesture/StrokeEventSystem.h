#pragma once

#include <cstdint>

#include "framework/presentation/gesture/Direction.h"
#include "framework/presentation/gesture/IStrokeEventSystem.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/subjects/Subject.h"

namespace Dravo::Gesture {

// Rubbing: a one-finger drag whose displacement from where it began reaches StrokeLength
// alternately left and right, MaxStrokeCount times on each side. The side of the last counted
// stroke outlives drags and completed rubs, and starts as Left, so a new detector counts a
// stroke to the right first.
class StrokeEventSystem : public IStrokeEventSystem {
public:
    float StrokeLength() const override { return StrokeLength_; }
    void SetStrokeLength(float value) override { StrokeLength_ = value; }
    std::int32_t MaxStrokeCount() const override { return MaxStrokeCount_; }
    void SetMaxStrokeCount(std::int32_t value) override { MaxStrokeCount_ = value; }
    bool CompleteAndRestart() const override { return CompleteAndRestart_; }
    void SetCompleteAndRestart(bool value) override { CompleteAndRestart_ = value; }
    bool CanDrag() const override { return CanDrag_; }
    rx::Observable<ui::PointerEventData> StrokeEvent() const override {
        return _strokeEventer.AsObservable();
    }

    void BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target);
    void Draging(const ui::PointerEventData& eventData, engine::GameObject& target);
    void EndDrag(const ui::PointerEventData& eventData, engine::GameObject& target);

private:
    float StrokeLength_ = 20;
    std::int32_t MaxStrokeCount_ = 3;
    bool CompleteAndRestart_ = true;
    bool CanDrag_ = false;
    rx::Subject<ui::PointerEventData> _strokeEventer;
    engine::Vector3 _screenPoint;
    engine::Vector3 _beginPoition;
    engine::Vector3 _offset;
    std::int32_t _strokeLeftCount = 0;
    std::int32_t _strokeRightCount = 0;
    Direction _beginDirection = Direction::Left;
    bool _isStroked = false;
};

}  // namespace Dravo::Gesture
