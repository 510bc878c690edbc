#pragma once

#include <string>
#include <utility>

#include "framework/core/actor/IReadOnlyCommonInformation.h"

namespace Dravo::Actor {

// An actor's name and category, by which the registry files it. An empty name stands for none.
class CommonInformation : public IReadOnlyCommonInformation {
public:
    CommonInformation() = default;
    CommonInformation(std::string name, std::string category)
        : _name(std::move(name)), _category(std::move(category)) {}
    CommonInformation(const CommonInformation& other) = default;
    CommonInformation& operator=(const CommonInformation& other) = default;

    virtual CommonInformation Clone() const { return CommonInformation(*this); }

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Category() const override { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }

private:
    std::string _name;
    std::string _category = "Default";
};

}  // namespace Dravo::Actor
