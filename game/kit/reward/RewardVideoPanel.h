#pragma once

#include <exception>
#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/kit/reward/RewardVideoButton.h"
#include "game/kit/panels/ContentsBase.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// An offer of a reward for watching a rewarded video: a close button to decline and the watch
// button. The owner sets Placement, Message and the value before the start step and learns the
// outcome on RewardVideoResultSubject: a watched video gives a value then completion, a
// skipped, failed or unavailable one an error, a declined offer nothing. The panel has dismissed
// itself before the owner hears the outcome; the reward is the owner's business.
//
// A request that ends without a value (an ad closed before it counted) reaches the owner as a
// CancelException, so a completion always means a watched video.
template <class T>
class RewardVideoPanel : public ContentsBase<T> {
public:
    std::string Placement;
    rx::Subject<rx::Unit> RewardVideoResultSubject;

    void SetMessage(const std::string& message) {
        if (auto* label = _txtMessage.Get()) label->SetText(message);
    }
    rx::Observable<rx::Unit> OnClickCloseButtonAsObservable() {
        auto* button = _btnClose.Get();
        return button ? button->OnClickAsObservable() : rx::Observable<rx::Unit>();
    }

    // Set by the template.
    void SetWidgets(ui::Button* close, RewardVideoButton* watch, ui::RichText* message) {
        _btnClose = close;
        _rewardVideoButton = watch;
        _txtMessage = message;
    }

protected:
    RewardVideoPanel() = default;

    void Start() override {
        ContentsBase<T>::Start();
        if (auto* button = _btnClose.Get())
            button->OnClickAsObservable()
                .Subscribe([this](const rx::Unit&) {
                    using Se = Dravo::Audio::SourceType::SeEnum;
                    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(Se::Cancel, 0);
                    this->Dismiss();
                })
                .AddTo(*this);
        auto* watch = _rewardVideoButton.Get();
        if (!watch) return;
        watch->SetPlacement(Placement);
        watch->OnRewardSubject()
            .AsObservable()
            .Subscribe(
                [this](const rx::Unit&) {
                    watched_ = true;
                    RewardVideoResultSubject.OnNext();
                },
                [this](std::exception_ptr error) {
                    this->Dismiss();
                    RewardVideoResultSubject.OnError(error);
                },
                [this] {
                    this->Dismiss();
                    if (watched_)
                        RewardVideoResultSubject.OnCompleted();
                    else
                        RewardVideoResultSubject.OnError(std::make_exception_ptr(Common::Ads::CancelException()));
                })
            .AddTo(*this);
    }

private:
    engine::Handle<ui::Button> _btnClose;
    engine::Handle<RewardVideoButton> _rewardVideoButton;
    engine::Handle<ui::RichText> _txtMessage;
    bool watched_ = false;
};

}  // namespace Selvora::Scripts::Ui
