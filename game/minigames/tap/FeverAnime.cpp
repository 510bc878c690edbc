/*
 * Shows and hides the fever character and the dark overlay as the spawner's IsFeverTime changes.
 * Start subscribes to that flag, so SetWidgets must have run before it. Follow does the switching,
 * with _currentState remembering whether the character is in.
 */
#include "game/minigames/tap/FeverAnime.h"

#include <cstdint>

#include "platform/rx/observables/Timer.h"

namespace Selvora::Scripts::TapGame {

void FeverAnime::SetWidgets(const Widgets& widgets) {
    _objectChara = widgets.ObjectChara;
    _animatorChara = widgets.AnimatorChara;
    _imgDarkNight = widgets.ImgDarkNight;
    _sdSpawnerModule = widgets.Spawner;
}

void FeverAnime::Start() {
    if (auto* spawner = _sdSpawnerModule.Get())
        spawner->IsFeverTime.AsObservable().Subscribe([this](bool fever) { Follow(fever); }).AddTo(*this);
}

void FeverAnime::Follow(bool fever) {
    if (fever) {
        if (auto* chara = _objectChara.Get()) chara->SetActive(true);
        _currentState = true;
        if (auto* dark = _imgDarkNight.Get()) dark->SetEnabled(true);
        if (auto* animator = _animatorChara.Get()) {
            animator->SetTrigger("Set");
            animator->SetTrigger("In");
        }
        return;
    }
    // Ignores an end without a beginning, such as the initial false, so no "Out" is triggered for
    // a character that never came in.
    if (!_currentState) return;
    _currentState = false;
    if (auto* animator = _animatorChara.Get()) animator->SetTrigger("Out");
    if (auto* dark = _imgDarkNight.Get()) dark->SetEnabled(false);
    // The overlay goes at once, but the character stays active for another half second so that its
    // "Out" animation can be seen.
    rx::Timer(HideDelaySeconds)
        .Subscribe([this](std::int64_t) {
            // A fever that came back meanwhile keeps its character.
            if (_currentState) return;
            if (auto* chara = _objectChara.Get()) chara->SetActive(false);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::TapGame
