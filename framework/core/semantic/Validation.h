#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/reflection/TypeName.h"
#include "framework/core/semantic/IValidation.h"
#include "framework/core/semantic/Validator.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Object.h"

namespace Dravo::Semantic {

// Validators of a T, tested in the order added. The value is a T held by the object, or a
// pointer to one (a record passes itself that way). Without any validator nothing is valid.
template <class T>
class Validation : public IValidation {
public:
    void Add(Validator<T> validator) { _validatelist.push_back(std::move(validator)); }

    bool Valid(const lang::Object& value) const override {
        if (_validatelist.empty()) {
            engine::Debug::Log("not set validator.");
            return false;
        }
        const T* held = value.As<T>();
        if (held == nullptr) {
            if (T* const* pointer = value.As<T*>()) held = *pointer;
        }
        if (held == nullptr) {
            engine::Debug::LogError("Casting failed:" + TypeName<T>() + " key:" + _validatelist.front().Key);
            return false;
        }
        for (const Validator<T>& validator : _validatelist) {
            if (!validator.Validation(*held)) {
                engine::Debug::LogError("validate failed key:" + validator.Key);
                return false;
            }
        }
        return true;
    }

    auto begin() const { return _validatelist.begin(); }
    auto end() const { return _validatelist.end(); }

private:
    std::vector<Validator<T>> _validatelist;
};

}  // namespace Dravo::Semantic
