#pragma once

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/kit/panels/ContentsBase.h"
#include "game/kit/text/LocalizeText.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Base of the popup panels: the three standard buttons, close, enter and "empty" (offered in
// place of enter when the action cannot be paid for), reported to the owner as streams. Close and
// enter dismiss the panel after the owner's observers; empty plays Ok and leaves it open. The
// base plays no sound for close and enter: owners play their own.
//
// The engine's start step of a popup is StartPopup (slot 4, after the display hook), which wires
// the buttons and runs the ContentsBase start step as its last action; derived popups override
// StartPopup, calling this one.
template <class T>
class PopupContentsBase : public ContentsBase<T> {
public:
    rx::ReactiveProperty<bool> IsEnableEnter{true};
    rx::ReactiveProperty<bool> IsEnableEmpty{false};

    rx::Observable<rx::Unit> OnCloseAsObservable() const { return onClose_.AsObservable(); }
    rx::Observable<T> OnEnterAsObservable() const { return onEnter_.AsObservable(); }
    rx::Observable<rx::Unit> OnEmptyAsObservable() const { return onEmpty_.AsObservable(); }

    // Set by the template; each may be absent.
    void SetCloseButton(ui::Button* button) { _btnClose = button; }
    void SetEnterButton(ui::Button* button) { _btnEnter = button; }
    void SetEmptyButton(ui::Button* button) { _btnEmpty = button; }
    void SetLocalizeTextClose(LocalizeText* caption) { _localizeTextClose = caption; }

protected:
    PopupContentsBase() = default;

    void Start() final { StartPopup(); }

    virtual void StartPopup() {
        IsEnableEnter
            .Subscribe([this](bool enter) {
                Show(_btnEnter, enter);
                if (!enter)
                    if (auto* caption = _localizeTextClose.Get()) caption->Set("Ok");
            })
            .AddTo(*this);
        IsEnableEmpty
            .Subscribe([this](bool empty) {
                Show(_btnEnter, !empty && IsEnableEnter.Value());
                Show(_btnEmpty, empty);
            })
            .AddTo(*this);
        if (auto* button = _btnClose.Get())
            button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { onClose_.OnNext(); }).AddTo(*this);
        if (auto* button = _btnEnter.Get())
            button->OnClickAsObservable()
                .Subscribe([this](const rx::Unit&) { onEnter_.OnNext(this->ValueProperty.Value()); })
                .AddTo(*this);
        if (auto* button = _btnEmpty.Get())
            button->OnClickAsObservable()
                .Subscribe([this](const rx::Unit&) {
                    using Se = Dravo::Audio::SourceType::SeEnum;
                    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(Se::Ok, 0);
                    onEmpty_.OnNext();
                })
                .AddTo(*this);
        onClose_.AsObservable().Subscribe([this](const rx::Unit&) { this->Dismiss(); }).AddTo(*this);
        onEnter_.AsObservable().Subscribe([this](const T&) { this->Dismiss(); }).AddTo(*this);
        ContentsBase<T>::Start();
    }

private:
    static void Show(const engine::Handle<ui::Button>& button, bool shown) {
        if (auto* b = button.Get()) b->gameObject().SetActive(shown);
    }

    engine::Handle<ui::Button> _btnClose;
    engine::Handle<ui::Button> _btnEnter;
    engine::Handle<ui::Button> _btnEmpty;
    engine::Handle<LocalizeText> _localizeTextClose;
    rx::Subject<rx::Unit> onClose_;
    rx::Subject<T> onEnter_;
    rx::Subject<rx::Unit> onEmpty_;
};

}  // namespace Selvora::Scripts::Ui
