#pragma once

#include "platform/rx/observers/Observer.h"

namespace Dravo::Event {

// The owner's face of a SubjectProperty: the only way to push values, an error or completion.
template <class TArgs>
class IExecuteSubjectProperty {
public:
    virtual ~IExecuteSubjectProperty() = default;
    virtual rx::Observer<TArgs> Observer() const = 0;
};

}  // namespace Dravo::Event
