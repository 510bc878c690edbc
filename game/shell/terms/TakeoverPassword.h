#pragma once

#include <string>

namespace ui {
class InputField;
}

namespace Selvora::Scripts::Ui {

// The take-over password's rule, shared by every panel that takes one: its length in UTF-16
// units, as the fields count, and the form the calls send it in.
struct TakeoverPassword {
    static constexpr int MinLength = 8;
    static constexpr int MaxLength = 32;

    static bool IsValidLength(int length) { return length >= MinLength && length <= MaxLength; }
    // A code of at least one unit and a password of a valid length; false without both fields.
    static bool IsCodePasswordCompleted(const ui::InputField* code, const ui::InputField* pass);
    // The Base64 text of the password's UTF-8 bytes.
    static std::string Encode(const std::string& password);
};

}  // namespace Selvora::Scripts::Ui
