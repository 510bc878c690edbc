/*
 * Turns a character's totals into two gauge fills and animates their gains. Setting
 * CharacterProperty runs Show, which takes the base totals from the record; later fills are
 * computed from these bases through RangeOf and StepRange and drawn by SetGaugeValues. An
 * animation lives in a Run, where the animator's state watch and the fill timer each clear a busy
 * flag, and the returned stream ends once both are clear. A character must be set before an
 * animation is asked for, or that animation's stream is empty.
 */
#include "game/story/gauge/SelvoraHeartGauge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/kit/text/TextFormatExtends.h"
#include "game/kit/anim/StateMachineObservalbes.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/Rx.h"

namespace Selvora::Scripts::Ui {

using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Database::Users::UserCharacter;

// The state shared by one animation's callbacks. Both flags start true, so the animation cannot
// count as finished before the animator has reported a rest state and the last fill tick has run.
// End stops both subscriptions but leaves the record in runs_; the caller removes it.
struct SelvoraHeartGauge::Run {
    bool animationBusy = true;
    bool fillBusy = true;
    rx::Disposable states;
    rx::Disposable fill;
    void End() {
        states.Dispose();
        fill.Dispose();
    }
};

namespace {

// One gauge's place in the character's current step. Wide numbers: totals and deltas come from
// the server and the sheet, and their sums must not overflow.
struct StepRange {
    std::int64_t prev = 0;
    std::int64_t span = 0;
    std::int64_t progress = 0;

    float Ratio(float gained) const {
        // Two steps with the same threshold: nothing is left to fill, so the gauge reads full.
        if (span == 0) return 1;
        return (gained + static_cast<float>(progress)) / static_cast<float>(span);
    }
};

// Places a total between two thresholds. With 100 for the previous step, 300 for this one and a
// total of 150, prev is 100, span 200 and progress 50, so Ratio(0) is 0.25. An unknown step gives
// no range, and callers then leave the gauge as it is.
std::optional<StepRange> RangeOf(const UserCharacter& character, bool isMoney, std::int32_t baseTotal) {
    const auto step = NuvelaData::MasterScenarioLevelData(character.ScenarioLevelID());
    if (!step) {
        engine::Debug::LogWarning("SelvoraHeartGauge: no story step " + std::to_string(character.ScenarioLevelID()) +
                                  " for character " + std::to_string(character.CharacterID()));
        return std::nullopt;
    }
    const auto prevStep = NuvelaExtensions::Prev(*step);
    auto threshold = [isMoney](const VxModule::Database::ScenarioLevel& level) -> std::int64_t {
        return isMoney ? level.DegreeOfContribution() : level.FavorabilityRating();
    };
    StepRange range;
    // The first step has no predecessor and fills from 0.
    range.prev = prevStep ? threshold(*prevStep) : 0;
    range.span = threshold(*step) - range.prev;
    range.progress = baseTotal - range.prev;
    return range;
}

std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void SelvoraHeartGauge::Awake() {
    CharacterProperty
        .Subscribe([this](const UserCharacterHeld& character) {
            if (character) Show(*character);
        })
        .AddTo(*this);
}

// Stops the timers and state watches still running, since a returned stream may hold its Run
// longer than the gauge lives.
void SelvoraHeartGauge::OnDestroy() {
    for (const auto& run : runs_) run->End();
    runs_.clear();
}

// The bases restart from the record, which drops deltas added by earlier animations. They are set
// even when no step is found and the gauges stay unchanged.
void SelvoraHeartGauge::Show(const UserCharacter& character) {
    UpdateStoryValues();
    _baseFavorabilityRating = character.FavorabilityRating();
    _baseDegreeOfContribution = character.DegreeOfContribution();
    if (auto love = RangeOf(character, false, _baseFavorabilityRating)) SetGaugeValues(false, love->Ratio(0));
    if (auto money = RangeOf(character, true, _baseDegreeOfContribution)) SetGaugeValues(true, money->Ratio(0));
}

void SelvoraHeartGauge::SetGaugeValues(bool isMoney, float ratio) {
    const bool over = ratio >= 1;
    if (ui::Image* fill = (isMoney ? _imgPointGauge : _imgLoveGauge).Get()) fill->SetFillAmount(std::min(ratio, 1.0f));
    if (ui::RichText* text = (isMoney ? _txtPointValue : _txtLoveValue).Get())
        text->SetText(over ? std::string(MaxText) : Settings::TextFormatExtends::Percent(ratio));
    // The flag is written only when it changes, as this method runs on each fill tick.
    if (anim::Animator* animator = (isMoney ? _animatorPoint : _animatorLove).Get();
        animator != nullptr && animator->GetBool(FlagIsOver) != over)
        animator->SetBool(FlagIsOver, over);
}

void SelvoraHeartGauge::UpdateStoryValues() {
    const UserCharacterHeld& character = CharacterProperty.Value();
    if (!character) return;
    const auto step = NuvelaData::MasterScenarioLevelData(character->ScenarioLevelID());
    if (ui::RichText* label = _txtStoryValue.Get(); label != nullptr && step)
        label->SetText(NuvelaExtensions::StoryTitle(*step));
}

void SelvoraHeartGauge::UpdateCounter(std::int32_t count) {
    if (SelvoraActiveCounter* counter = _activeCounter.Get()) counter->ActionCountProperty.SetValueAndForceNotify(count);
}

rx::Observable<rx::Unit> SelvoraHeartGauge::AnimatePointGaugeAsObservable(bool isMoney, std::int32_t addPoint,
                                                                         bool isStart) {
    const UserCharacterHeld& character = CharacterProperty.Value();
    if (!character) {
        engine::Debug::LogWarning("SelvoraHeartGauge: no character is shown; the gauge is not animated");
        return rx::Empty<rx::Unit>();
    }
    // Measured from the base total, not the record, so gains from earlier animations count. With
    // progress 50 and span 200, adding 30 gives an interval of 30 and an end ratio of 0.4; adding
    // 200 is cut to 150 and ends at 1.
    const auto range = RangeOf(*character, isMoney, isMoney ? _baseDegreeOfContribution : _baseFavorabilityRating);
    if (!range) return rx::Empty<rx::Unit>();
    // The fill never goes past the top of the step.
    const std::int64_t interval =
        range->progress + addPoint < range->span ? std::int64_t{addPoint} : range->span - range->progress;
    // Must come before the trigger and the Run, so that an opening with nothing to show leaves no
    // trace.
    if (isStart && range->progress <= 0) return rx::Empty<rx::Unit>();

    // The callbacks keep handles and look the objects up on each call, because the gauge or its
    // animator may be destroyed between ticks.
    const engine::Handle<SelvoraHeartGauge> self(this);
    const engine::Handle<anim::Animator> animator = isMoney ? _animatorPoint : _animatorLove;
    auto run = std::make_shared<Run>();
    runs_.push_back(run);
    // The subscriptions are stored inside the Run, so a strong pointer in their callbacks would
    // form a cycle and keep it alive.
    const std::weak_ptr<Run> weak = run;
    if (anim::Animator* playing = animator.Get()) playing->SetTrigger(isStart ? TriggerStart : TriggerGet);

    auto* observables = animator.Get() != nullptr ? animator.Get()->GetBehaviour<StateMachineObservalbes>() : nullptr;
    if (observables == nullptr) {
        // Without its state observer the gauge could never come to rest: the fill alone decides.
        engine::Debug::LogError("SelvoraHeartGauge: the gauge's animator has no StateMachineObservalbes");
        run->animationBusy = false;
    } else {
        const std::string_view rest = isMoney ? StateNormalPoint : StateNormalLove;
        run->states = observables->OnStateEnterObservable()
                          .Throttle(StateThrottleSeconds)
                          .Subscribe([weak, animator, rest](const anim::AnimatorStateInfo& state) {
                              const auto live = weak.lock();
                              if (!live) return;
                              // Rest is either the shared normal state or the gauge's own one. A
                              // Start trigger still pending is cleared here so that it cannot lead
                              // the animator out of rest again.
                              if (state.IsName(StateNormal) || state.IsName(rest)) {
                                  if (anim::Animator* playing = animator.Get()) playing->ResetTrigger(TriggerStart);
                                  live->animationBusy = false;
                              } else {
                                  // Entering another state takes back an earlier rest, so a pause
                                  // between two states does not end the animation while the fill
                                  // is still running.
                                  live->animationBusy = true;
                              }
                          });
    }

    const StepRange step = *range;
    // Ticks count from 0 and are shifted to 1 to 60, so the first one already moves the fill and
    // the last one lands on the full interval. TakeWhile then ends the timer.
    run->fill = rx::Timer(FillDelaySeconds, FillTickSeconds)
                    .Select([](std::int64_t tick) { return tick + 1; })
                    .TakeWhile([](std::int64_t count) { return count <= FillTicks; })
                    .Subscribe([weak, self, animator, isMoney, step, interval](std::int64_t count) {
                        SelvoraHeartGauge* gauge = self.Get();
                        const auto live = weak.lock();
                        if (gauge == nullptr || !live) return;
                        if (count < FillTicks) {
                            // At tick 30 with an interval of 30, 15 points are gained; with
                            // progress 50 and span 200 the gauge shows 0.325.
                            gauge->SetGaugeValues(isMoney, step.Ratio(static_cast<float>(count) /
                                                                      static_cast<float>(FillTicks) *
                                                                      static_cast<float>(interval)));
                            return;
                        }
                        const float ratio = step.Ratio(static_cast<float>(interval));
                        live->fillBusy = false;
                        if (anim::Animator* playing = animator.Get()) {
                            // Full is triggered only on the last tick, once the end ratio is
                            // known; otherwise a leftover trigger is cleared.
                            if (ratio >= 1)
                                playing->SetTrigger(TriggerFull);
                            else
                                playing->ResetTrigger(TriggerFull);
                        }
                        gauge->SetGaugeValues(isMoney, ratio);
                    });

    return rx::Create<rx::Unit>([self, run](rx::Observer<rx::Unit> down) {
        return rx::EveryUpdate()
            .Where([self, run](std::int64_t) {
                return self.Get() != nullptr && !run->animationBusy && !run->fillBusy;
            })
            .First()
            .Subscribe([self, run, down](std::int64_t) {
                // The Run is closed and removed before the value goes out, so a subscriber that
                // starts the next animation finds this one gone. The lambda's own copy keeps it
                // alive meanwhile.
                run->End();
                if (SelvoraHeartGauge* gauge = self.Get()) std::erase(gauge->runs_, run);
                down.OnNext(rx::Unit{});
                down.OnCompleted();
            });
    });
}

rx::Observable<rx::Unit> SelvoraHeartGauge::GetGaugeValuesAsObservable(std::int32_t point, std::int32_t love) {
    const engine::Handle<SelvoraHeartGauge> self(this);
    std::vector<rx::Observable<rx::Unit>> started;
    // A delta of 0 is not NoDelta: it still plays the gauge's Get animation.
    if (point != NoDelta)
        started.push_back(AnimateMoneyGaugeAsObservable(point, false).DoOnCompleted([self, point] {
            // The sum is made in 64 bits and held at the int32 limits. A base of 150 with a delta
            // of 200 becomes 350, even if the fill stopped at 300.
            if (SelvoraHeartGauge* gauge = self.Get())
                gauge->_baseDegreeOfContribution = Clamped(std::int64_t{gauge->_baseDegreeOfContribution} + point);
        }));
    if (love != NoDelta)
        started.push_back(AnimateLoveGaugeAsObservable(love, false).DoOnCompleted([self, love] {
            if (SelvoraHeartGauge* gauge = self.Get())
                gauge->_baseFavorabilityRating = Clamped(std::int64_t{gauge->_baseFavorabilityRating} + love);
        }));
    return rx::WhenAll(std::move(started));
}

rx::Observable<rx::Unit> SelvoraHeartGauge::GaugeUpdateAsObservable() {
    const engine::Handle<SelvoraHeartGauge> self(this);
    // Deferred, so triggers and fills start at the subscription and not at this call, and a gauge
    // destroyed before then yields an empty stream.
    return rx::Defer([self]() -> rx::Observable<rx::Unit> {
        SelvoraHeartGauge* gauge = self.Get();
        if (gauge == nullptr) return rx::Empty<rx::Unit>();
        return rx::WhenAll(std::vector<rx::Observable<rx::Unit>>{gauge->AnimateMoneyGaugeAsObservable(0, true),
                                                                 gauge->AnimateLoveGaugeAsObservable(0, true)});
    });
}

}  // namespace Selvora::Scripts::Ui
