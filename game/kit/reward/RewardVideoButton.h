#pragma once

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The watch button of an offer: a click asks the Ads manager for a rewarded video of its
// placement, with the music paused while the request runs. OnRewardSubject mirrors the request:
// its values, its error and its completion. The button stays enabled while a video runs.
class RewardVideoButton : public engine::Component {
public:
    const std::string& Placement() const { return _placement; }
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    rx::Subject<rx::Unit>& OnRewardSubject() { return *onReward_; }
    void SetOnRewardSubject(std::shared_ptr<rx::Subject<rx::Unit>> subject) { onReward_ = std::move(subject); }

    // Set by the template.
    void SetButton(ui::Button* button) { _button = button; }

    void ShowRewardVideo();

protected:
    void Start() override;

private:
    engine::Handle<ui::Button> _button;
    std::string _placement;
    std::shared_ptr<rx::Subject<rx::Unit>> onReward_ = std::make_shared<rx::Subject<rx::Unit>>();
};

}  // namespace Selvora::Scripts::Ui
