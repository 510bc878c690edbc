#pragma once

#include <curl/curl.h>

#include <chrono>
#include <string>

#include "tools/standin/RequestLog.h"

namespace qx::standin::test {

// A minimal blocking HTTPS form poster on libcurl, for tests of the server alone: a fresh
// connection per post, peer and host verification on, the given CA file the only trust anchor.
struct Posted {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::string contentType;
    std::chrono::milliseconds took{0};
};

struct PostSettings {
    std::string caFile;
    std::string user, password;  // no Authorization header when both are empty
    bool multipart = false;
    std::chrono::milliseconds timeout{10000};
};

Posted Post(const std::string& url, const FormFields& form, const PostSettings& settings);

}  // namespace qx::standin::test
