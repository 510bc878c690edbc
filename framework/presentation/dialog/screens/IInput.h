#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>

#include "framework/presentation/dialog/IDialogFrame.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog {

// The name input: the entered text is published on each valid OK.
class IInput : public virtual IDialogFrame {
public:
    using Dictionary = std::map<std::string, std::string>;

    // After a valid OK: the one entry "InputField" holding the entered text.
    virtual const Dictionary& InputDictionary() const = 0;
    // The dictionary after every valid OK.
    virtual rx::Observable<Dictionary> SuccessAsObservable() const = 0;
    // Every failed OK; the screen then waits for the next one.
    virtual rx::Observable<std::exception_ptr> FailureAsObservable() const = 0;
    // Each null when the template has none.
    virtual ui::Button* OkButton() const = 0;
    virtual ui::Button* NoButton() const = 0;
    virtual std::function<bool(const Dictionary&)>& Validation() = 0;
};

}  // namespace Dravo::URP::DIalog
