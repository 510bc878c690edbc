#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/event/EventBus.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Debugger {

// The console's model: whether the panel is open, and the two buses on which any code publishes
// the rows it wants shown. A row lives until its event is disposed.
class DebugConsoleAction {
public:
    // A row's event: its key (unique among the rows shown), whether it is hidden, and whether it
    // has been disposed. Disposing it removes its row.
    class IActionEvent {
    public:
        virtual ~IActionEvent() = default;
        virtual const std::string& Key() const = 0;
        virtual rx::ReactiveProperty<bool>& IsHide() = 0;
        virtual const rx::ReactiveProperty<bool>& IsDestroied() const = 0;
        virtual void Dispose() = 0;
    };

    class ButtonEvent final : public IActionEvent {
    public:
        ButtonEvent(std::string key, std::string displayText, std::function<void()> action)
            : key_(std::move(key)), DisplayText(std::move(displayText)), Action(std::move(action)) {}

        const std::string& Key() const override { return key_; }
        rx::ReactiveProperty<bool>& IsHide() override { return isHide_; }
        const rx::ReactiveProperty<bool>& IsDestroied() const override { return _isDestroied; }
        void Dispose() override { _isDestroied.SetValue(true); }

    private:
        std::string key_;

    public:
        const std::string DisplayText;
        const std::function<void()> Action;

    private:
        rx::ReactiveProperty<bool> isHide_{false};
        rx::ReactiveProperty<bool> _isDestroied{false};
    };

    class TextEvent final : public IActionEvent {
    public:
        explicit TextEvent(std::string key) : key_(std::move(key)) {}

        const std::string& Key() const override { return key_; }
        rx::ReactiveProperty<bool>& IsHide() override { return isHide_; }
        const rx::ReactiveProperty<bool>& IsDestroied() const override { return _isDestroied; }
        void Dispose() override { _isDestroied.SetValue(true); }

        rx::ReactiveProperty<std::string> Text{std::string()};

    private:
        std::string key_;
        rx::ReactiveProperty<bool> isHide_{false};
        rx::ReactiveProperty<bool> _isDestroied{false};
    };

    // Events travel as shared handles: the publisher keeps its own to change or dispose the row.
    using ButtonRef = std::shared_ptr<ButtonEvent>;
    using TextRef = std::shared_ptr<TextEvent>;

    rx::ReactiveProperty<bool> IsOpen{false};
    Event::EventBus<ButtonRef> AddButton;
    Event::EventBus<TextRef> AddText;
};

}  // namespace Dravo::Debugger
