/*
 * Holds the one check of code and password that the input panels share, and the encoding of the
 * password for sending.
 */
#include "game/shell/terms/TakeoverPassword.h"

#include <cstdint>
#include <span>

#include "platform/lang/Base64.h"
#include "platform/ui/widgets/InputField.h"

namespace Selvora::Scripts::Ui {

bool TakeoverPassword::IsCodePasswordCompleted(const ui::InputField* code, const ui::InputField* pass) {
    if (code == nullptr || pass == nullptr) return false;
    return code->textLength() >= 1 && IsValidLength(pass->textLength());
}

std::string TakeoverPassword::Encode(const std::string& password) {
    // Base64 takes unsigned bytes, hence the cast; "abcdefgh", 8 bytes, becomes the 12 characters
    // "YWJjZGVmZ2g=".
    return lang::Base64::Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
}

}  // namespace Selvora::Scripts::Ui
