#pragma once

#include <cstdint>
#include <memory>

#include "framework/presentation/gesture/DragEventSystem.h"
#include "framework/presentation/gesture/StrokeEventSystem.h"
#include "framework/presentation/gesture/TapEventSystem.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace Selvora::Scripts::TapGame {

// A walker's gestures: the engine's pointer events feed the three detectors, and what they make
// of them is reported on the scene's fan-out about `Target()`. Without a module the detectors
// are still fed and nothing is published.
class SelectedReporter : public engine::Component,
                         public ui::IBeginDragHandler,
                         public ui::IDragHandler,
                         public ui::IEndDragHandler,
                         public ui::IPointerUpHandler,
                         public ui::IPointerDownHandler {
public:
    // The object reported instead of this one; null reports this one.
    void SetReplacement(engine::GameObject* replacement) { replacement_ = replacement; }
    // The stroke detector's settings; they reach it at once.
    void SetStrokeSettings(float strokeLength, std::int32_t maxStrokeCount, bool completeAndRestart);

    SelectedReportModule* SelectedReportModuleRef() const { return _selectedReportModule.Get(); }
    void SetSelectedReportModule(SelectedReportModule* module) { _selectedReportModule = module; }
    bool HasModule() const { return _selectedReportModule.Get() != nullptr; }
    engine::GameObject& Target() const;

    Dravo::Gesture::DragEventSystem& DragEventSystem() { return _dragEventSystem; }
    Dravo::Gesture::TapEventSystem& TapEventSystem() { return _tapEventSystem; }
    Dravo::Gesture::StrokeEventSystem& StrokeEventSystem() { return _strokeEventSystem; }

    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    virtual void OnTap(const std::shared_ptr<Dravo::Gesture::TapEventData>& tap);

protected:
    void Awake() override;

private:
    Dravo::Gesture::DragEventSystem _dragEventSystem;
    Dravo::Gesture::TapEventSystem _tapEventSystem;
    Dravo::Gesture::StrokeEventSystem _strokeEventSystem;
    engine::Handle<engine::GameObject> replacement_;
    float _strokeLength = 20;
    std::int32_t _maxStrokeCount = 3;
    bool _strokeCompleteAndRestart = true;
    engine::Handle<SelectedReportModule> _selectedReportModule;
};

}  // namespace Selvora::Scripts::TapGame
