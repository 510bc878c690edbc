#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/manager/Held.h"
#include "game/data/users/UserCharacter.h"
#include "game/story/gauge/SelvoraActiveCounter.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// The club scenario's heart gauge: the contribution gauge ("Point") and the affection gauge
// ("Love"), each filling from the previous story step's threshold to the current step's, the
// step's title and the action counter.
//
// One gauge's animation: the animator's "Start" or "Get" trigger at once; the fill rises in 60
// ticks of 0.01 s after a pause of 1.5 s, never past the top of the step; it is finished when the
// fill is complete and the animator has come to rest in its normal state (state entries read
// through a 0.1 s throttle, from the animator's StateMachineObservalbes). A span of 0 between two
// steps counts as full: the ratio is 1 and no division is made.
class SelvoraHeartGauge : public engine::Component {
public:
    using UserCharacterHeld = VxModule::Database::Held<VxModule::Database::Users::UserCharacter>;

    // A delta of this value leaves its gauge unanimated.
    static constexpr std::int32_t NoDelta = std::numeric_limits<std::int32_t>::min();
    static constexpr double FillDelaySeconds = 1.5;
    static constexpr double FillTickSeconds = 0.01;
    static constexpr std::int64_t FillTicks = 60;
    static constexpr double StateThrottleSeconds = 0.1;

    static constexpr std::string_view TriggerStart = "Start";
    static constexpr std::string_view TriggerGet = "Get";
    static constexpr std::string_view TriggerFull = "Full";
    static constexpr std::string_view FlagIsOver = "IsOver";
    static constexpr std::string_view StateNormal = "Base Layer.Normal";
    static constexpr std::string_view StateNormalPoint = "Base Layer.Normal_Point";
    static constexpr std::string_view StateNormalLove = "Base Layer.Normal_Love";
    static constexpr std::string_view MaxText = "MAX";

    engine::Handle<SelvoraActiveCounter> _activeCounter;
    engine::Handle<ui::RichText> _txtStoryValue;
    engine::Handle<anim::Animator> _animatorPoint;
    engine::Handle<ui::Image> _imgPointGauge;
    engine::Handle<ui::RichText> _txtPointValue;
    engine::Handle<anim::Animator> _animatorLove;
    engine::Handle<ui::Image> _imgLoveGauge;
    engine::Handle<ui::RichText> _txtLoveValue;
    std::int32_t _baseFavorabilityRating = 0;
    std::int32_t _baseDegreeOfContribution = 0;
    // Each record set shows that character at once, without animation; none is ignored.
    rx::ReactiveProperty<UserCharacterHeld> CharacterProperty;

    // Animates both gauges at the same time and yields one unit once every started one has
    // finished (at once when neither starts). Each finished gauge adds its whole delta to its base
    // total, even when the fill stopped at the top of the step.
    rx::Observable<rx::Unit> GetGaugeValuesAsObservable(std::int32_t point, std::int32_t love);
    rx::Observable<rx::Unit> AnimateMoneyGaugeAsObservable(std::int32_t value, bool isStart) {
        return AnimatePointGaugeAsObservable(true, value, isStart);
    }
    rx::Observable<rx::Unit> AnimateLoveGaugeAsObservable(std::int32_t value, bool isStart) {
        return AnimatePointGaugeAsObservable(false, value, isStart);
    }
    // Trigger, state watch and fill start at the call; the returned stream checks every frame
    // whether both are done and then yields one unit. With `isStart` and nothing gained yet in
    // the step it completes at once, without a value.
    rx::Observable<rx::Unit> AnimatePointGaugeAsObservable(bool isMoney, std::int32_t addPoint, bool isStart);
    // The opening animation of both gauges (delta 0, "Start").
    rx::Observable<rx::Unit> GaugeUpdateAsObservable();

    // Fill min(ratio, 1); "MAX" from 1 on, else the whole percent; "IsOver" follows ratio >= 1.
    void SetGaugeValues(bool isMoney, float ratio);
    void UpdateStoryValues();
    void UpdateCounter(std::int32_t count);

    // Private to the gauge; named here only so its source can see it.
    struct Run;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const VxModule::Database::Users::UserCharacter& character);

    std::vector<std::shared_ptr<Run>> runs_;
};

}  // namespace Selvora::Scripts::Ui
