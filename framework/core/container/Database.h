#pragma once

#include <exception>

#include "framework/core/container/Binder.h"
#include "platform/engine/log/Debug.h"

namespace Dravo::Semantic {

// A manager with a static accessor of its own, for facades that derive from it with themselves
// as T (class NuvelaData : public Database<NuvelaData>). Each T has its own binder, which finds
// and makes managers as the container's does.
template <class T>
class Database : public Di::BaseManager {
public:
    // Never raises: null when the manager cannot be made; a failed start-up is logged.
    static T* Instance() {
        try {
            return OwnBinder().template AutomaticFetchOfManager<T>();
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), "the start-up of a database manager");
        }
        return nullptr;
    }

private:
    static Di::Binder& OwnBinder() {
        static Di::Binder binder;
        return binder;
    }
};

}  // namespace Dravo::Semantic
