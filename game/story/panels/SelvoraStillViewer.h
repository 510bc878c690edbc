#pragma once

#include <memory>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/StillVoiceSetting.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The stills a story step released, one row each. The close button is off for the viewer's first
// 3 s, so a tap meant for the scenario cannot dismiss it unseen; each close tap removes the viewer
// 0.01 s later.
class SelvoraStillViewer : public engine::Component {
public:
    static constexpr double CloseLockSeconds = 3;
    static constexpr double RemoveDelaySeconds = 0.01;

    std::shared_ptr<const engine::Template> _stillViewerRowTemplate;
    engine::Handle<engine::Transform> _contentsParent;
    engine::Handle<ui::Button> _buttonClose;
    rx::ReactiveProperty<VxModule::Database::HeldRows<VxModule::Database::StillVoiceSetting>> StillVoiceSettingsProperty;

    // The close taps, each passed on once the viewer's removal is under way; never ends (empty
    // without a button).
    rx::Observable<rx::Unit> OnCloseObservable();

protected:
    void Start() override;

private:
    void ShowRows(const VxModule::Database::HeldRows<VxModule::Database::StillVoiceSetting>& settings);
};

}  // namespace Selvora::Scripts::Ui
