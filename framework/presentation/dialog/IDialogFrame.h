#pragma once

#include <memory>

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/lang/LifeToken.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/graphics/RichText.h"

namespace Dravo::URP::DIalog {

// What callers see of a dialog screen.
class IDialogFrame {
public:
    virtual ~IDialogFrame() = default;

    // Null when the template has no such label.
    virtual ui::RichText* Title() const = 0;
    virtual ui::RichText* Body() const = 0;
    virtual engine::GameObject& SceneObject() const = 0;
    // Fires once the screen has closed.
    virtual const Event::IReadOnlySubjectProperty<rx::Unit>& CloseSubject() const = 0;
    virtual rx::Observable<rx::Unit> CloseAsObservable() = 0;
    // Ends with the screen's object.
    virtual rx::CompositeDisposable& Disposables() = 0;
    // The screen component's life, so that an engine::Handle of a frame interface reads null
    // once the screen is gone.
    virtual const lang::LifeToken& lifeToken() const = 0;
};

}  // namespace Dravo::URP::DIalog
