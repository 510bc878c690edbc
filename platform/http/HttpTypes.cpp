/*
 * Puts failure kinds into words and form fields into a url-encoded body, escaping byte by byte.
 */
#include "platform/http/HttpTypes.h"

namespace http {

std::string_view FailureName(FailureKind kind) {
    switch (kind) {
        case FailureKind::NoConnection: return "no connection";
        case FailureKind::TlsRefused: return "TLS refused";
        case FailureKind::TimedOut: return "timed out";
        case FailureKind::ConnectionLost: return "connection lost";
    }
    return "unknown";
}

namespace {

// Works on bytes, not characters, so a two-byte UTF-8 letter such as C3 A9 becomes "%C3%A9". A
// space becomes "%20", never "+".
void Escape(std::string_view text, std::string& out) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0x0F]);
        }
    }
}

}  // namespace

std::string UrlEncode(const Fields& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        // Each pair writes its "=" even when name and value are empty, so non-empty output means a
        // pair came before.
        if (!out.empty()) out.push_back('&');
        Escape(name, out);
        out.push_back('=');
        Escape(value, out);
    }
    return out;
}

}  // namespace http
