/*
 * Makes random credentials, builds the Basic header value and compares secrets, using OpenSSL
 * throughout.
 */
#include "tools/standin/Secrets.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace qx::standin {

std::string RandomText(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // Any result but 1 means failure; throwing keeps the zero-filled buffer from becoming a
    // secret.
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) throw std::runtime_error("no random bytes");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : raw) {
        // High half first, two digits a byte: 0x3f gives "3f", and 4 bytes give 8 characters.
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string Base64(const std::string& bytes) {
    // Four characters per started group of three bytes: 4 bytes need 8. The encoder's closing NUL
    // lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string BasicAuthorization(const std::string& user, const std::string& password) {
    return "Basic " + Base64(user + ":" + password);
}

bool SameSecret(const std::string& a, const std::string& b) {
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace qx::standin
