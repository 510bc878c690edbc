#pragma once

#include <optional>

#include "game/story/panels/PresentData.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// A row of the present list: the entry's title and a detail button whose taps yield the entry,
// without a sound.
class SelvoraPresentItem : public engine::Component {
public:
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::Button> _btnPresent;
    // Set by the owner with a forced notification; empty values are ignored.
    rx::ReactiveProperty<std::optional<::Selvora::Scripts::Ui::PresentData>> PresentData{std::nullopt};

    rx::Observable<::Selvora::Scripts::Ui::PresentData> OnSelectPresentData() {
        return onSelectPresentData_.AsObservable();
    }

protected:
    void Start() override;

private:
    rx::Subject<::Selvora::Scripts::Ui::PresentData> onSelectPresentData_;
};

}  // namespace Selvora::Scripts::Ui
