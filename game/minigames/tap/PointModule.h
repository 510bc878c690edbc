#pragma once

#include <cstdint>

#include "game/minigames/tap/ActorFactoryModule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"

namespace Selvora::Scripts::TapGame {

// The visit's work experience and scored taps. Every scored walker's points arrive on
// AddCharacterPointEventer; the totals are stored and saved at once, so a visit's score survives
// a crash and the report on the way out sends it.
class PointModule : public engine::Component {
public:
    static constexpr const char* KeyWorkExp = "WorkExp";
    static constexpr const char* KeyTapCount = "TapCount";

    void SetFactory(ActorFactoryModule* factory) { _factory = factory; }

    void AddPoint(std::int32_t point);
    void SetChar(std::int32_t point);

    rx::Subject<std::int32_t>& AddCharacterPointEventer() { return _addCharacterPoint; }
    rx::Subject<std::int32_t>& AddTreasurePointEventer() { return _addTreasurePoint; }
    rx::ReactiveProperty<std::int32_t> TapCountProperty{0};

    std::int32_t ExpContainer() const { return _expContainer; }

protected:
    void Awake() override;

private:
    std::int32_t _expContainer = 0;
    engine::Handle<ActorFactoryModule> _factory;
    rx::Subject<std::int32_t> _addCharacterPoint;
    rx::Subject<std::int32_t> _addTreasurePoint;
};

}  // namespace Selvora::Scripts::TapGame
