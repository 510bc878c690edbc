/*
 * Keeps the yes button in step with the two input fields and closes the panel on no. Awake makes
 * the subscriptions, and each edit then passes through UpdateButtons to the length rule in
 * TakeoverPassword. Fields or buttons that are not set are left unwired.
 */
#include "game/shell/terms/TakeoverInputPanel.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Ui {

bool TakeoverInputPanel::isCodePasswordCompleted() const {
    return TakeoverPassword::IsCodePasswordCompleted(_inputCode.Get(), _inputPass.Get());
}

void TakeoverInputPanel::UpdateButtons() {
    if (auto* yes = _btnYes.Get()) yes->SetInteractable(isCodePasswordCompleted());
}

void TakeoverInputPanel::Awake() {
    if (auto* no = _btnNo.Get())
        no->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(
                    Dravo::Audio::SourceType::SeEnum::Cancel, 0);
                // Only deactivates the object; nothing here clears the typed texts or ends the
                // subscriptions.
                gameObject().SetActive(false);
            })
            .AddTo(*this);
    for (auto* input : {_inputCode.Get(), _inputPass.Get()})
        if (input != nullptr)
            input->OnValueChangedAsObservable().Subscribe([this](const std::string&) { UpdateButtons(); }).AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
