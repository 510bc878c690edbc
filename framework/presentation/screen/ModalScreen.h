#pragma once

#include "framework/presentation/dialog/IDialogFrame.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/ui/graphics/RichText.h"

namespace Dravo::URP::Screen {

// A stack screen with a title and a body label: the base of the dialog screens.
// The frame interfaces extend IDialogFrame virtually, so a dialog screen has one of it.
class ModalScreen : public ScreenPresenterBase, public virtual DIalog::IDialogFrame {
public:
    ui::RichText* Title() const override { return _titleText.Get(); }
    ui::RichText* Body() const override { return _bodyText.Get(); }
    engine::GameObject& SceneObject() const override { return gameObject(); }
    const Event::IReadOnlySubjectProperty<rx::Unit>& CloseSubject() const override {
        return ScreenPresenterBase::CloseSubject();
    }
    rx::Observable<rx::Unit> CloseAsObservable() override { return ScreenPresenterBase::CloseAsObservable(); }
    // Disposed when the screen's object is destroyed, however that comes about.
    rx::CompositeDisposable& Disposables() override { return disposables_; }
    const lang::LifeToken& lifeToken() const override { return Component::lifeToken(); }

    // Set by the template.
    void SetTitleText(ui::RichText* label) { _titleText = label; }
    void SetBodyText(ui::RichText* label) { _bodyText = label; }

protected:
    void OnDestroy() override { disposables_.Dispose(); }

private:
    engine::Handle<ui::RichText> _titleText;
    engine::Handle<ui::RichText> _bodyText;
    rx::CompositeDisposable disposables_;
};

}  // namespace Dravo::URP::Screen
