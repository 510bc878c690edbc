#pragma once

#include <memory>
#include <string>

#include "platform/engine/events/Event.h"
#include "platform/engine/objects/Component.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace scenario {

// Lip sync of a character. Every frame it raises the text check event (its listeners set
// EnableTextLipSync), then plays while lip sync is enabled and the text or voice check applies:
// OnStartLipSync when playing begins, OnStopLipSync when it ends.
class LipSyncBase : public engine::Component {
public:
    // The label of the character whose lines move this mouth.
    std::string CharacterLabel;
    // Set by the text check listeners.
    bool EnableTextLipSync = false;
    // No voice plays here; kept for the check.
    bool EnableVoiceLipSync = false;

    engine::Event<LipSyncBase&>& OnCheckTextLipSync() { return checkText_; }
    bool IsEnableLipSync() const { return enabled_; }
    // Switching off stops what plays at once.
    void SetEnableLipSync(bool enabled);
    bool IsPlaying() const { return playing_; }

protected:
    void Update() override { UpdateLipSync(); }
    // The per-frame step.
    virtual void UpdateLipSync();
    virtual void OnStartLipSync() {}
    virtual void OnStopLipSync() {}

private:
    void SetPlaying(bool playing);

    engine::Event<LipSyncBase&> checkText_;
    bool enabled_ = true;
    bool playing_ = false;
};

// Lip sync by mouth shapes: the mouth routine runs from the start until it ends by itself or the
// stop cancels it. Duration: how long each shape is held; Interval: the pause after a cycle.
class LipSync2D : public LipSyncBase {
public:
    float Duration = 0.05f;
    float Interval = 0.1f;

    bool IsRoutineRunning() const { return routine_ != nullptr; }

protected:
    void OnStartLipSync() override;
    void OnStopLipSync() override;
    void OnDestroy() override;
    // The mouth routine; its waits take the token.
    virtual task::Task<void> CoUpdateLipSync(task::CancellationToken token) = 0;

private:
    task::Task<void> Run(task::CancellationToken token);

    std::unique_ptr<task::CancellationTokenSource> routine_;
};

}  // namespace scenario
