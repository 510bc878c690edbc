/*
 * Splits a form body into name and value pairs, and decodes each half only after the split, so an
 * escaped %26 or %3D stays part of its text instead of acting as a separator. Repeated names are
 * kept as separate fields.
 */
#include "tools/standin/UrlEncoded.h"

#include <string_view>

namespace qx::standin {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // For "%4a" this gives 4 * 16 + 10 = 74, the letter J; the two digits are then
            // skipped.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

FormFields ParseUrlEncoded(const std::string& body) {
    FormFields fields;
    std::string_view rest = body;
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Doubled or trailing separators add no field: "a=1&&b=2&" gives two.
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            fields.emplace_back(Decode(pair), "");
        } else {
            // Only the first '=' separates, so "a=b=c" yields "a" and "b=c".
            fields.emplace_back(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
        }
    }
    return fields;
}

}  // namespace qx::standin
