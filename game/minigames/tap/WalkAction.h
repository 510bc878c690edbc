#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/Subject.h"

namespace Selvora::Scripts::TapGame {

// One walk at a time of an object: placed at its start, then moved linearly to its destination
// (or held there, for a waiting walk) over a time that grows with the distance.
//
// Walk        : StartEvent(start, destination) ... duration later: CompleteEvent(object)
// Stop        : the "move" tween ends, CompleteEvent(null)
// Cost: one move tween per walk.
class WalkAction : public engine::Component {
public:
    static constexpr std::int32_t MoveTimeLerp = 1000;
    static constexpr const char* MoveTweenId = "move";

    using Points = std::pair<engine::Vector3, engine::Vector3>;

    void Walk(engine::GameObject& target, engine::Vector3 start, engine::Vector3 destination, std::int32_t walkConstant,
              bool wait);
    // Called at the end of a move.
    void OnComplete();
    void Stop();

    rx::Observable<Points> StartEvent() const { return _startEvent.AsObservable(); }
    rx::Observable<engine::Handle<engine::GameObject>> CompleteEvent() const { return _stopEventer.AsObservable(); }

private:
    engine::Handle<engine::GameObject> _target;
    rx::Subject<Points> _startEvent;
    rx::Subject<engine::Handle<engine::GameObject>> _stopEventer;
};

}  // namespace Selvora::Scripts::TapGame
