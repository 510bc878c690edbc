/*
 * Connects buttons to the sound manager: each component subscribes to its button's click on start
 * and plays its key through the music or the effect player. The manager is looked up at each
 * click.
 */
#include "devtools/samples/main/Sound.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "platform/ui/widgets/Button.h"

namespace Tutorial::Step2_Main_functions::Sound {

// The button must be set before Start, which reads it once; the source is read at each click.
void BgmPlay::Set(SourceType::BgmEnum source, ui::Button* button) {
    _source = source;
    _button = button;
}

void BgmPlay::Start() {
    if (ui::Button* button = _button.Get())
        button->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).BgmPlayer().Play(_source, FadeSpeed);
            })
            .AddTo(*this);
}

void EffectPlay::Set(SourceType::SeEnum source, ui::Button* button) {
    _source = source;
    _button = button;
}

void EffectPlay::Start() {
    if (ui::Button* button = _button.Get())
        button->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(_source, 0.0f);
            })
            .AddTo(*this);
}

}  // namespace Tutorial::Step2_Main_functions::Sound
