#pragma once

#include <functional>
#include <memory>

#include "framework/core/semantic/ISerializer.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Semantic {

// How the parts of a record contribute their serializers: each action received is called once
// with each serializer the part owns.
class IHandler {
public:
    using AddSerializable = std::function<void(const std::shared_ptr<ISerializer>&)>;

    virtual ~IHandler() = default;
    virtual rx::Observable<AddSerializable> AddSerializableAsObsavable() const = 0;
};

}  // namespace Dravo::Semantic
