/*
 * Hands out the start button's taps as a stream, with a silent stream in place of a missing
 * button.
 */
#include "game/story/panels/SelvoraScenarioStart.h"

#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Never.h"

namespace Selvora::Scripts::Ui {

rx::Observable<rx::Unit> SelvoraScenarioStart::OnClickScenarioStart() {
    if (ui::Button* button = _btnScenarioStart.Get()) return button->OnClickAsObservable();
    engine::Debug::LogError("SelvoraScenarioStart: the panel has no start button");
    // It neither yields nor completes, so a waiting caller is not released as if the player had
    // tapped.
    return rx::Never<rx::Unit>();
}

}  // namespace Selvora::Scripts::Ui
