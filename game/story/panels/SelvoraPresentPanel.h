#pragma once

#include <memory>
#include <optional>

#include "game/story/panels/PresentData.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// A present list over the scenario. No command opens it and it makes no rows of its own; its
// close yields none once and removes it 0.1 s later.
class SelvoraPresentPanel : public engine::Component {
public:
    static constexpr double RemoveDelaySeconds = 0.1;

    std::shared_ptr<const engine::Template> _selvoraPresentItemTemplate;
    engine::Handle<engine::Transform> _contentsParent;
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _buttonClose;
    std::shared_ptr<const engine::Template> _selvoraAvatarPresentDetailTemplate;

    // Yields once, none on close, then completes.
    rx::Observable<std::optional<PresentData>> OnSelectedPresentData() {
        return onSelectedPresentData_.AsObservable();
    }

protected:
    void Start() override;

private:
    rx::Subject<std::optional<PresentData>> onSelectedPresentData_;
    bool closed_ = false;
};

}  // namespace Selvora::Scripts::Ui
