#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Ui {

// What the scenario's character step needs of the character picker and its detail panel. The
// panels derive from the shell's panel bases, above the story, so the story reaches them through
// these faces on the components of their templates.
class ICharacterSelecterList {
public:
    virtual ~ICharacterSelecterList() = default;
    // The selected character when the picker starts (null before an account exists), then each
    // row tapped.
    virtual rx::Observable<VxModule::Database::Held<VxModule::Database::Character>> OnSelectCharacterAsObservable()
        const = 0;
    virtual void DismissSelecter() = 0;
};

class ICharacterSelecterDetail {
public:
    virtual ~ICharacterSelecterDetail() = default;
    // Set and force-notified.
    virtual void ShowCharacter(VxModule::Database::Held<VxModule::Database::Character> character) = 0;
    // Each dismisses the panel after its observers.
    virtual rx::Observable<rx::Unit> OnCloseSelecterAsObservable() const = 0;
    virtual rx::Observable<VxModule::Database::Held<VxModule::Database::Character>> OnEnterSelecterAsObservable()
        const = 0;
};

}  // namespace Selvora::Scripts::Ui
