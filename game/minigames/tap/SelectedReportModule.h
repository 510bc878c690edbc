#pragma once

#include <memory>
#include <utility>

#include "framework/core/event/SubjectProperty.h"
#include "framework/presentation/gesture/TapEventData.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/PointerEventData.h"

namespace Selvora::Scripts::TapGame {

// The scene-wide fan-out of the walkers' gestures: each report is published, paired with the
// object it is about, on the subject of the same name. Listeners subscribe; in the game only the
// walkers do, and only to taps.
//
// reporter   : --tap(a)------tap(b)--
// OnTapEvent : --(a, data)---(b, data)--
// Cost: one pair per report, delivered to every listener.
class SelectedReportModule : public engine::Component {
public:
    using Target = engine::Handle<engine::GameObject>;
    using PointerReport = std::pair<Target, ui::PointerEventData>;
    using TapReport = std::pair<Target, std::shared_ptr<Dravo::Gesture::TapEventData>>;

    Dravo::Event::SubjectProperty<PointerReport> OnBeginDragEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnDragEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnEndDragEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnPointerUpEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnPointerDownEvent;
    Dravo::Event::SubjectProperty<TapReport> OnTapEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnBeginStrokeEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnStrokeEvent;
    Dravo::Event::SubjectProperty<PointerReport> OnEndStrokeEvent;

    void OnBeginDrag(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnBeginDragEvent, target, data); }
    void OnDrag(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnDragEvent, target, data); }
    void OnEndDrag(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnEndDragEvent, target, data); }
    void OnPointerUp(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnPointerUpEvent, target, data); }
    void OnPointerDown(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnPointerDownEvent, target, data); }
    void OnBeginStroke(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnBeginStrokeEvent, target, data); }
    void OnStroke(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnStrokeEvent, target, data); }
    void OnEndStroke(engine::GameObject& target, const ui::PointerEventData& data) { Publish(OnEndStrokeEvent, target, data); }
    void OnTap(engine::GameObject& target, const std::shared_ptr<Dravo::Gesture::TapEventData>& data) {
        OnTapEvent.Observer().OnNext(TapReport(Target(&target), data));
    }

private:
    static void Publish(Dravo::Event::SubjectProperty<PointerReport>& subject, engine::GameObject& target,
                        const ui::PointerEventData& data) {
        subject.Observer().OnNext(PointerReport(Target(&target), data));
    }
};

}  // namespace Selvora::Scripts::TapGame
