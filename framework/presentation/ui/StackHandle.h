#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Dravo::URP::Ui {

// The identity of one window or screen instance: its object's name (the template's name once
// "(Clone)" is gone) and the engine's instance id of that object.
class StackHandle {
public:
    StackHandle() = default;
    StackHandle(std::string templateName, std::int32_t uuid)
        : TemplateName_(std::move(templateName)), Uuid_(uuid) {}

    const std::string& TemplateName() const { return TemplateName_; }
    std::int32_t Uuid() const { return Uuid_; }
    // The name directly followed by the decimal id ("DialogWindow-1234"): the key under which
    // windows take input guards.
    std::string Guid() const { return TemplateName_ + std::to_string(Uuid_); }

    friend bool operator==(const StackHandle& a, const StackHandle& b) {
        return a.Uuid_ == b.Uuid_ && a.TemplateName_ == b.TemplateName_;
    }
    // The name's hash times 397, exclusive-or the id; without a name, the id alone.
    std::int32_t GetHashCode() const;

private:
    std::string TemplateName_;
    std::int32_t Uuid_ = 0;
};

}  // namespace Dravo::URP::Ui

template <>
struct std::hash<Dravo::URP::Ui::StackHandle> {
    std::size_t operator()(const Dravo::URP::Ui::StackHandle& handle) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(handle.GetHashCode()));
    }
};
