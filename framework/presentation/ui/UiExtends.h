#pragma once

#include <string>

#include "platform/engine/objects/Component.h"

namespace Dravo::URP::Ui {

struct UiExtends {
    // A message of three texts; nothing in the framework reads it.
    struct ConfirmMessage {
        ConfirmMessage(std::string title, std::string message, std::string buttonText)
            : Title(std::move(title)), Message(std::move(message)), ButtonText(std::move(buttonText)) {}

        std::string Title;
        std::string Message;
        std::string ButtonText;
    };

    // The text of the rich-text label on the component's object, else of its plain text label;
    // with neither, nothing.
    static void SetText(const engine::Component& self, const std::string& text);
    // The same with the first label on the object or below it, inactive ones included.
    static void SetTextInChildren(const engine::Component& self, const std::string& text);
};

}  // namespace Dravo::URP::Ui
