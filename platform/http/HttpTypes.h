#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What one HTTPS form post is and what it gives back.
namespace http {

// Ordered name/value pairs: form fields in the request's order, headers in the order given.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct PostRequest {
    std::string Url;  // an https address
    Fields Form;      // url-encoded UTF-8 on the wire, in this order
    Fields Headers;   // besides the form's content type
};

// Why a post got no answer.
enum class FailureKind { NoConnection, TlsRefused, TimedOut, ConnectionLost };

std::string_view FailureName(FailureKind kind);

// A finished post: the HTTP status and the body, or a failure kind. RequestSent tells whether
// the whole request had gone out before the failure: a server may have acted on it.
struct PostResult {
    std::optional<FailureKind> Failure;
    // libcurl's own words for a failure ("SSL certificate problem: ..."), for a person reading the
    // log; never holds the form, the headers or a credential.
    std::string Reason;
    bool RequestSent = false;
    std::int32_t Status = 0;  // 0 when no answer came
    std::string Body;

    bool Answered() const { return !Failure.has_value(); }
    // Only a 2xx answer succeeds: a redirect is never followed, so it is as failed as an error.
    bool Succeeded() const { return Answered() && Status >= 200 && Status < 300; }
};

// The client's settings. TLS peer and host-name verification are always on; only the trust
// anchors are chosen.
struct ClientSettings {
    std::string CaFile;  // PEM trust anchors; empty: the system's store
    std::chrono::milliseconds ConnectTimeout{10'000};
    std::chrono::milliseconds Timeout{30'000};  // the whole exchange
    // An answer body longer than this fails the attempt, so a broken server cannot grow the
    // client's memory for the whole time limit. Far above the largest master document.
    std::size_t MaxAnswerBytes = std::size_t{256} << 20;
    // The system's folder of hashed trust anchors; empty: libcurl's built-in one. Unused once
    // CaFile is given, which then holds the only anchors.
    std::string CaPath;
};

// "a=1&b=x%20y": names and values percent-encoded (unreserved characters stay), in order.
std::string UrlEncode(const Fields& form);

}  // namespace http
