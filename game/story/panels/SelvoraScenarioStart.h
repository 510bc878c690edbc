#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The start panel of a due story episode, placed in the scenario content and shared by every
// run of the scenario check.
class SelvoraScenarioStart : public engine::Component {
public:
    engine::Handle<engine::GameObject> _backgroundPanel;
    engine::Handle<ui::Button> _btnScenarioStart;

    void Show() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }
    // Every tap of the start button; never ends (empty without a button).
    rx::Observable<rx::Unit> OnClickScenarioStart();
};

}  // namespace Selvora::Scripts::Ui
