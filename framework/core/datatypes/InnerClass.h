#pragma once

namespace Dravo::Utilities {

// Base of a helper object that works for an owner it does not own.
template <class T>
class InnerClass {
public:
    virtual ~InnerClass() = default;

    T* Owner() const { return owner_; }

protected:
    explicit InnerClass(T* owner) : owner_(owner) {}

private:
    T* owner_;
};

}  // namespace Dravo::Utilities
