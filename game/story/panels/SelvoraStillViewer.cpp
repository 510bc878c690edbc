/*
 * Lists released stills as rows and holds back the close button for a while. Start empties the row
 * parent, passes each notified list to ShowRows and starts the timer that unlocks the button.
 * Closing works apart from that: the removal is part of the stream from OnCloseObservable, so it
 * needs a subscriber there.
 */
#include "game/story/panels/SelvoraStillViewer.h"

#include "framework/core/extends/TransformExtends.h"
#include "game/story/panels/SelvoraStillViewerRow.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Never.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Do.h"

namespace Selvora::Scripts::Ui {

void SelvoraStillViewer::Start() {
    // Comes before the subscription below, which may deliver rows at once; clearing later would
    // take those away too.
    if (engine::Transform* parent = _contentsParent.Get()) Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    StillVoiceSettingsProperty
        .Subscribe([this](const VxModule::Database::HeldRows<VxModule::Database::StillVoiceSetting>& settings) {
            ShowRows(settings);
        })
        .AddTo(*this);
    if (ui::Button* close = _buttonClose.Get()) {
        close->SetEnabled(false);
        rx::Timer(CloseLockSeconds)
            .Subscribe([button = _buttonClose](std::int64_t) {
                if (ui::Button* unlocked = button.Get()) unlocked->SetEnabled(true);
            })
            .AddTo(*this);
    }
}

void SelvoraStillViewer::ShowRows(const VxModule::Database::HeldRows<VxModule::Database::StillVoiceSetting>& settings) {
    engine::Transform* parent = _contentsParent.Get();
    if (!_stillViewerRowTemplate || parent == nullptr) {
        // An empty list needs neither template nor parent, so it is passed over without an error.
        if (!settings.empty()) engine::Debug::LogError("SelvoraStillViewer: no row template or row parent");
        return;
    }
    // Rows are added to those already there; the parent is emptied in Start alone, so a second
    // notified list follows the first.
    for (const auto& setting : settings) {
        engine::GameObject& row = engine::Instantiate(*_stillViewerRowTemplate, parent);
        if (auto* shown = row.GetComponent<SelvoraStillViewerRow>()) shown->StillVoiceSettingProperty.SetValueAndForceNotify(setting);
    }
}

rx::Observable<rx::Unit> SelvoraStillViewer::OnCloseObservable() {
    ui::Button* close = _buttonClose.Get();
    if (close == nullptr) {
        engine::Debug::LogError("SelvoraStillViewer: the viewer has no close button");
        return rx::Never<rx::Unit>();
    }
    // Do runs its step before the tap is passed on, so subscribers hear of a close whose removal
    // is already scheduled. The handle covers a stream that outlives the viewer.
    return close->OnClickAsObservable().Do([self = engine::Handle<SelvoraStillViewer>(this)](rx::Unit) {
        if (SelvoraStillViewer* viewer = self.Get()) engine::Destroy(&viewer->gameObject(), RemoveDelaySeconds);
    });
}

}  // namespace Selvora::Scripts::Ui
