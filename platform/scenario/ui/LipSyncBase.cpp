/*
 * Reduces the per-frame checks to start and stop calls made only when the playing state changes.
 * The mouth-shape variant answers them by launching a cancellable routine and cancelling it.
 */
#include "platform/scenario/ui/LipSyncBase.h"

#include "platform/lang/Exceptions.h"

namespace scenario {

void LipSyncBase::SetEnableLipSync(bool enabled) {
    enabled_ = enabled;
    if (!enabled) SetPlaying(false);
}

void LipSyncBase::UpdateLipSync() {
    // Listeners run first so that their answer counts in this same frame.
    checkText_.Emit(*this);
    SetPlaying(enabled_ && (EnableTextLipSync || EnableVoiceLipSync));
}

void LipSyncBase::SetPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    if (playing) {
        OnStartLipSync();
    } else {
        OnStopLipSync();
    }
}

void LipSync2D::OnStartLipSync() {
    if (routine_) return;
    routine_ = std::make_unique<task::CancellationTokenSource>();
    Run(routine_->Token()).Forget();
}

void LipSync2D::OnStopLipSync() {
    // The member is emptied before cancelling, so code resumed by the cancel already sees no
    // running routine.
    if (auto routine = std::move(routine_)) routine->Cancel();
}

void LipSync2D::OnDestroy() { OnStopLipSync(); }

task::Task<void> LipSync2D::Run(task::CancellationToken token) {
    try {
        co_await CoUpdateLipSync(token);
    } catch (const lang::OperationCanceledException&) {
        // Stopped, or the component has gone: nothing of it may be touched.
        co_return;
    }
    // Reached only when the routine ends by itself.
    routine_.reset();
}

}  // namespace scenario
