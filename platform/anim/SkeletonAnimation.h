#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/objects/Component.h"

namespace anim {

// The 2D skeletal animation runtime, headless: it poses nothing and plays nothing; it only hands
// the events its clips would raise to the one handler set (RaiseEvent stands in for the clip).
class SkeletonAnimation : public engine::Component {
public:
    using EventHandler = std::function<void(const std::string&)>;

    void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }
    void RaiseEvent(std::string_view name) {
        if (handler_) handler_(std::string(name));
    }

private:
    EventHandler handler_;
};

}  // namespace anim
