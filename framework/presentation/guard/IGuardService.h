#pragma once

#include <string>

#include "platform/rx/disposables/Disposable.h"

namespace Dravo::URP::Guard {

// A counted set of holds, each under a text key; something is blocked while any is held.
class IGuardService {
public:
    virtual ~IGuardService() = default;

    // Takes one hold; the first disposal of the result releases it, later ones do nothing.
    // Callers may drop the result (Detach) and release with Unguard themselves.
    virtual rx::Disposable Guard(const std::string& key) = 0;
    // Releases one hold under the key; nothing for a key that holds none.
    virtual void Unguard(const std::string& key) = 0;
    // Releases every hold of every owner at once.
    virtual void UnguardAll() = 0;
};

}  // namespace Dravo::URP::Guard
