#include "tools/standin/RequestLog.h"

#include <array>
#include <string_view>

namespace qx::standin {

bool IsSecretField(const std::string& name) {
    // "code" and "pass" are the take-over pair; "receipts" the store's proof of payment.
    static constexpr std::array<std::string_view, 6> exact{"uid", "pass", "password", "code", "receipt", "receipts"};
    for (std::string_view secret : exact) {
        if (name == secret) return true;
    }
    return name == "token" || name.ends_with("_token");
}

namespace {

// Control characters written as \xNN, so a posted value cannot forge a line of its own.
std::string Printable(const std::string& text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string Describe(const LoggedRequest& entry) {
    std::string line = Printable(entry.path);
    for (const auto& [name, value] : entry.form) {
        line += ' ' + Printable(name) + '=' + (IsSecretField(name) ? std::string("<redacted>") : Printable(value));
    }
    line += entry.authorized ? " [authorized]" : " [unauthorized]";
    if (entry.actedTwice) line += " [acted twice]";
    line += " -> " + entry.outcome;
    return line;
}

}  // namespace qx::standin
