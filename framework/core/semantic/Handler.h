#pragma once

#include <memory>
#include <vector>

#include "framework/core/event/SubjectProperty.h"
#include "framework/core/semantic/IHandler.h"
#include "framework/core/semantic/ISerializer.h"

namespace Dravo::Semantic {

class Handler : public IHandler {
public:
    rx::Observable<AddSerializable> AddSerializableAsObsavable() const override {
        return _property.AsObservable();
    }

    // Collected anew at each read from the parts subscribed now: in the order they subscribed
    // and, within one part, in the order it added them.
    std::vector<std::shared_ptr<ISerializer>> Serializables() const;

private:
    Event::SubjectProperty<AddSerializable> _property;
};

}  // namespace Dravo::Semantic
