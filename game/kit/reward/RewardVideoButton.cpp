/*
 * Turns a click into a rewarded-video request and relays its values, error and completion to the
 * shared subject, pausing the music on subscription and resuming it when the request ends.
 */
#include "game/kit/reward/RewardVideoButton.h"

#include <exception>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "game/server/ads/Ads.h"
#include "platform/rx/operators/Do.h"

namespace Selvora::Scripts::Ui {

using Dravo::Di::DiExtends;

void RewardVideoButton::Start() {
    if (auto* button = _button.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { ShowRewardVideo(); }).AddTo(*this);
}

// Public, so it also works without a button. A subject that has ended passes nothing more on, so a
// further request needs a fresh one through SetOnRewardSubject.
void RewardVideoButton::ShowRewardVideo() {
    auto& sound = DiExtends::GetManager<Dravo::Audio::Sound>(*this);
    // Held by the lambdas, so a subject swapped during the video still hears this request's end.
    auto subject = onReward_;
    DiExtends::GetManager<Common::Ads::Ads>(*this)
        .ShowRewardVideoAsObservable(_placement)
        .DoOnSubscribe([&sound] { sound.BgmPlayer().Pause(); })
        .Subscribe([subject](const rx::Unit&) { subject->OnNext(); },
                   [subject, &sound](std::exception_ptr error) {
                       // Listeners hear the end before the music resumes; a value alone does not
                       // resume it.
                       subject->OnError(error);
                       sound.BgmPlayer().Resume();
                   },
                   [subject, &sound] {
                       subject->OnCompleted();
                       sound.BgmPlayer().Resume();
                   })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
