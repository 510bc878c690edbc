#pragma once

namespace Dravo::Event {

// The full face of an event record: key and argument both read and written.
template <class T1, class T2>
class IValueEventWriter {
public:
    virtual ~IValueEventWriter() = default;
    virtual const T1& Key() const = 0;
    virtual void SetKey(T1 key) = 0;
    virtual const T2& Argument() const = 0;
    virtual void SetArgument(T2 argument) = 0;
};

}  // namespace Dravo::Event
