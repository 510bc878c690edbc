#pragma once

namespace Dravo::Event {

// What a listener may read of an event record.
template <class T1, class T2>
class IValueEventReader {
public:
    virtual ~IValueEventReader() = default;
    virtual const T1& Key() const = 0;
    virtual const T2& Argument() const = 0;
};

}  // namespace Dravo::Event
