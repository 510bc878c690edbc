#pragma once

#include <cstddef>
#include <string>

namespace qx::standin {

// `bytes` random bytes from OpenSSL's generator, as lower-case hex.
std::string RandomText(std::size_t bytes);

std::string Base64(const std::string& bytes);

// The header value a client must send: "Basic " + Base64(user ":" password).
std::string BasicAuthorization(const std::string& user, const std::string& password);

// Comparison whose time does not depend on where the texts differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace qx::standin
