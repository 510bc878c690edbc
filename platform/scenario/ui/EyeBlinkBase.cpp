/*
 * Keeps blinking going as a chain of single waits: each wait starts a blink, and the blink's
 * completion starts the next wait. Disabling drops the pending wait and renews the run token,
 * which breaks the chain at either point.
 */
#include "platform/scenario/ui/EyeBlinkBase.h"

#include "platform/engine/device/Random.h"
#include "platform/rx/observables/Timer.h"

namespace scenario {

void EyeBlinkBase::Start() {
    started_ = true;
    WaitThenBlink(engine::Random::Current().Range(IntervalMin, IntervalMax));
}

void EyeBlinkBase::OnEnable() {
    // Before Start this does nothing, so the first enabling does not begin a second wait.
    if (started_) WaitThenBlink(engine::Random::Current().Range(IntervalMin, IntervalMax));
}

void EyeBlinkBase::OnDisable() {
    wait_ = rx::Disposable();
    run_.Renew();
}

void EyeBlinkBase::WaitThenBlink(double seconds) {
    wait_ = rx::Timer(seconds).Subscribe([this](std::int64_t) { Blink(); });
}

void EyeBlinkBase::Blink() {
    const lang::LifeToken::Watcher run = run_.Watch();
    bool completed = false;
    DoEyeBlink([this, run, completed]() mutable {
        // A repeated or outdated completion would otherwise start another wait.
        if (completed || run.expired()) return;
        completed = true;
        if (engine::Random::Current().value() < RandomDoubleEyeBlink) {
            WaitThenBlink(IntervalDoubleEyeBlink);
        } else {
            WaitThenBlink(engine::Random::Current().Range(IntervalMin, IntervalMax));
        }
    });
}

}  // namespace scenario
