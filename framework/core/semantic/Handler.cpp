#include "framework/core/semantic/Handler.h"

namespace Dravo::Semantic {

std::vector<std::shared_ptr<ISerializer>> Handler::Serializables() const {
    // Shared, so that a part that keeps the action and calls it later writes into a live list.
    auto list = std::make_shared<std::vector<std::shared_ptr<ISerializer>>>();
    _property.Observer().OnNext(
        [list](const std::shared_ptr<ISerializer>& serializer) { list->push_back(serializer); });
    return *list;
}

}  // namespace Dravo::Semantic
