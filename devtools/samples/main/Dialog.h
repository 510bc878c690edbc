#pragma once

#include <functional>
#include <string>

namespace Tutorial::Step2_Main_functions::Ui {

// The sample's dialogs, straight on the window and screen stacks: a confirm dialog with its own
// OK caption and a notice. OK plays the sample's "Ok"; once the screen has closed, the window
// closes and then the close action, when there is one, runs.
class Dialog {
public:
    struct ConfirmMessage {
        std::string Title;
        std::string Message;
        std::string ButtonText;
    };
    struct NoticeMessage {
        std::string Title;
        std::string Message;
    };

    static constexpr const char* WindowPath = "UI/Window/DialogWindow";
    static constexpr const char* ConfirmScreenPath = "UI/Screen/Dialog/ConfirmScreen";
    static constexpr const char* NoticeScreenPath = "UI/Screen/Dialog/NoticeScreen";

    Dialog() = delete;

    static void Show(const ConfirmMessage& message, std::function<void()> onClose = {});
    static void Show(const NoticeMessage& message, std::function<void()> onClose = {});
};

}  // namespace Tutorial::Step2_Main_functions::Ui
