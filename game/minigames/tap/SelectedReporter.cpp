/*
 * Passes pointer events on in two directions: to the scene's report module as they come, and to
 * the gesture detectors, whose taps and strokes return through the subscriptions made in Awake.
 * The module is looked up at each event, so it may be set late or be gone, and the detectors keep
 * their state either way. Reports name Target(), which may be another object than this one.
 */
#include "game/minigames/tap/SelectedReporter.h"

#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::TapGame {

void SelectedReporter::SetStrokeSettings(float strokeLength, std::int32_t maxStrokeCount, bool completeAndRestart) {
    _strokeLength = strokeLength;
    _maxStrokeCount = maxStrokeCount;
    _strokeCompleteAndRestart = completeAndRestart;
    // The fields keep the values as well, because Awake sends them to the detector again.
    _strokeEventSystem.SetStrokeLength(_strokeLength);
    _strokeEventSystem.SetMaxStrokeCount(_maxStrokeCount);
    _strokeEventSystem.SetCompleteAndRestart(_strokeCompleteAndRestart);
}

engine::GameObject& SelectedReporter::Target() const {
    // Looked up on each call, so a replacement that is cleared gives way to this object from the
    // next report on.
    if (auto* replacement = replacement_.Get()) return *replacement;
    return gameObject();
}

void SelectedReporter::Awake() {
    // Brings the field defaults, or settings made earlier, into the detector before any stroke is
    // handled.
    SetStrokeSettings(_strokeLength, _maxStrokeCount, _strokeCompleteAndRestart);
    _tapEventSystem.OnTapAsObservable()
        .Subscribe([this](const std::shared_ptr<Dravo::Gesture::TapEventData>& tap) { OnTap(tap); })
        .AddTo(*this);
    _strokeEventSystem.StrokeEvent()
        .Subscribe([this](const ui::PointerEventData& data) {
            if (auto* module = _selectedReportModule.Get()) module->OnStroke(Target(), data);
        })
        .AddTo(*this);
}

void SelectedReporter::OnBeginDrag(ui::PointerEventData& eventData) {
    if (auto* module = _selectedReportModule.Get()) {
        // Reported before the detectors are fed, so listeners hear of the beginning before any
        // stroke this drag yields.
        module->OnBeginDrag(Target(), eventData);
        module->OnBeginStroke(Target(), eventData);
    }
    _strokeEventSystem.BeginOnDrag(eventData, gameObject());
    _dragEventSystem.BeginOnDrag(eventData, gameObject());
}

void SelectedReporter::OnDrag(ui::PointerEventData& eventData) {
    if (auto* module = _selectedReportModule.Get()) module->OnDrag(Target(), eventData);
    _strokeEventSystem.Draging(eventData, gameObject());
    _dragEventSystem.Draging(eventData, gameObject());
}

void SelectedReporter::OnEndDrag(ui::PointerEventData& eventData) {
    // Both tested before the detectors end the drag, which clears them.
    const bool dragging = _dragEventSystem.CanDrag();
    const bool stroking = _strokeEventSystem.CanDrag();
    if (auto* module = _selectedReportModule.Get()) {
        // The two detectors are asked separately, so a drag can end with both reports, one of them
        // or none.
        if (dragging) module->OnEndDrag(Target(), eventData);
        if (stroking) module->OnEndStroke(Target(), eventData);
    }
    _strokeEventSystem.EndDrag(eventData, Target());
    _dragEventSystem.EndDrag(eventData, Target());
}

void SelectedReporter::OnPointerUp(ui::PointerEventData& eventData) {
    // The raw event goes out first; a tap that the detector raises during the call below follows
    // it.
    if (auto* module = _selectedReportModule.Get()) module->OnPointerUp(Target(), eventData);
    _tapEventSystem.OnPointerUp(eventData);
}

void SelectedReporter::OnPointerDown(ui::PointerEventData& eventData) {
    if (auto* module = _selectedReportModule.Get()) module->OnPointerDown(Target(), eventData);
    _tapEventSystem.OnPointerDown(eventData);
}

void SelectedReporter::OnTap(const std::shared_ptr<Dravo::Gesture::TapEventData>& tap) {
    if (auto* module = _selectedReportModule.Get()) module->OnTap(Target(), tap);
}

}  // namespace Selvora::Scripts::TapGame
