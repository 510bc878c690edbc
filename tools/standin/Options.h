#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace qx::standin {

struct LoggedRequest;

// Strict: only the latest one-time token of a player is accepted. Lenient: the one before it too.
enum class TokenMode { Strict, Lenient };

// Valid: a server certificate for 127.0.0.1 signed by the test CA handed out by `Server::CaFile`.
// OtherCa: a certificate for 127.0.0.1 signed by a CA the client is not given.
// OtherHost: signed by the given CA, but for another host name.
enum class CertificateMode { Valid, OtherCa, OtherHost };

struct Options {
    std::string user, password;  // empty: generated randomly per run
    TokenMode tokens = TokenMode::Strict;
    bool replay = true;          // a repeated (path, token, form) of a call that spent the token gets
                                 // the first answer, not acted again
    bool checkForms = true;      // form shape and field order per path
    CertificateMode certificate = CertificateMode::Valid;
    std::string masterJsonPath, playerJsonPath;  // sample documents; empty: that part of the world is empty
    std::string basePath = "/";  // "/game/" gives https://127.0.0.1:PORT/game/
    std::string workDir;         // where the CA file goes (empty: a fresh temporary folder, removed at Stop)
    int port = 0;                // 0: an ephemeral port
    // A form longer than this is refused (413) without being read.
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    // A connection gets this long, from its opening or from its last answer, to complete its TLS
    // handshake and send a whole request; then it is closed, so slow peers cannot hold the server.
    std::chrono::milliseconds requestLimit{10'000};
    // Called on a server thread after each request was logged, outside the server's locks.
    // It must not keep the entry's form: it holds the raw secrets (print `Describe` instead).
    std::function<void(const LoggedRequest&)> onRequest;
};

}  // namespace qx::standin
