#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace scenario {

// A view of the engine's UI. Opening activates its object and closing deactivates it; there is
// no transition, so Opening and Closing last only while OnOpen and OnClose run.
class View : public engine::Component {
public:
    enum class ViewStatus { None, Opening, Opened, Closing, Closed };

    ViewStatus Status() const { return status_; }
    void Open();
    void Close();

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    ViewStatus status_ = ViewStatus::None;
};

// A button of a dialog the engine opens.
struct DialogButton {
    std::string Text;
    std::function<void()> OnClick;
};

// The engine's open-dialog event: a message and its buttons.
class OpenDialogEvent {
public:
    using Listener = std::function<void(const std::string& message, const std::vector<DialogButton>& buttons)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(const std::string& message, const std::vector<DialogButton>& buttons) const;

private:
    std::vector<Listener> listeners_;
};

// The engine's system UI: opens its dialogs (recorded; a test or the trace presses a button).
class SystemUi : public engine::Component {
public:
    struct OpenedDialog {
        std::string Message;
        std::vector<DialogButton> Buttons;
    };

    void OpenDialog(const std::string& message, const std::vector<DialogButton>& buttons);
    const std::vector<OpenedDialog>& Opened() const { return opened_; }
    // Presses a button of the latest dialog; false when there is none such.
    bool Press(std::size_t button);

private:
    std::vector<OpenedDialog> opened_;
};

// Base of the engine's message windows.
class MessageWindow : public engine::Component {
protected:
    void Awake() override {}
};

// A blur of what lies behind, switched on and off.
class ScreenBlurEffect : public engine::Component {
public:
    bool IsOn() const { return on_; }
    void SetOn(bool on) { on_ = on; }

private:
    bool on_ = false;
};

}  // namespace scenario
