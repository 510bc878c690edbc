#pragma once

#include <type_traits>

namespace Dravo::Utilities {

// One process-wide T, made with T's parameterless constructor on first use of Instance. For a T
// derived from Singleton<T>, Init runs on the new instance right after its construction: C++
// does not dispatch a virtual call made from a base constructor to the derived override.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        static T& instance = Make();
        return instance;
    }

    virtual void Init() {}

protected:
    Singleton() = default;

private:
    // Runs once, inside the initialisation of Instance's static.
    static T& Make() {
        static T made;
        if constexpr (std::is_base_of_v<Singleton, T>) static_cast<Singleton&>(made).Init();
        return made;
    }
};

}  // namespace Dravo::Utilities
