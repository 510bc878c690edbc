/*
 * Pairs a status with the object it belongs to, both replaceable after construction.
 */
#pragma once

#include <utility>

#include "framework/core/datatypes/IResultStatus.h"
#include "platform/lang/Object.h"

namespace Dravo::Utilities {

class ResultStatus : public IResultStatus {
public:
    // The status is not a parameter: a new result starts at Status::None until SetStatus is
    // called, whichever owner is passed.
    explicit ResultStatus(lang::Object owner) : owner_(std::move(owner)) {}

    Status GetStatus() const override { return status_; }
    void SetStatus(Status status) { status_ = status; }
    const lang::Object& Owner() const override { return owner_; }
    void SetOwner(lang::Object owner) { owner_ = std::move(owner); }

private:
    Status status_ = Status::None;
    lang::Object owner_;
};

}  // namespace Dravo::Utilities
