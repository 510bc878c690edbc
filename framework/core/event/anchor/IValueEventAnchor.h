#pragma once

namespace Dravo::Event {

// An anchor's record as its receivers see it: the key is fixed, the argument may be rewritten,
// and every later receiver of the same publish reads the rewritten one.
template <class T1, class T2>
class IValueEventAnchor {
public:
    virtual ~IValueEventAnchor() = default;
    virtual const T1& Key() const = 0;
    virtual const T2& Argument() const = 0;
    virtual void SetArgument(T2 argument) = 0;
};

}  // namespace Dravo::Event
