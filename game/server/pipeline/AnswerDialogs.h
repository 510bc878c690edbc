#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace Selvora::VxModule::Network::Pipeline {

// The dialogs and the log of the answer pipeline, kept out of its templates.
struct AnswerDialogs {
    // Title empty, the message (empty when none), button "ApplicationQuit"; OK plays Ok and quits.
    static void ShowMaintenance(const std::optional<std::string>& message);
    // "ErrorTitle", the message (empty when none), "Ok"; OK plays Ok; `onClosed` runs once the
    // dialog has closed.
    static void ShowResultError(const std::optional<std::string>& message, std::function<void()> onClosed);
    // One warning with the failure's kind and message; never a body.
    static void LogSwallowed(const std::exception_ptr& error);
};

}  // namespace Selvora::VxModule::Network::Pipeline
