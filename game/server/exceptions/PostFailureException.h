#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/http/HttpTypes.h"
#include "platform/lang/Exceptions.h"

namespace VxModule::Network::Exceptions {

// A failed attempt of a post: no answer (with why and whether the request had gone out in
// full), or an answer with an HTTP error status.
class PostFailureException : public lang::Exception {
public:
    explicit PostFailureException(const http::PostResult& result);

    const std::optional<http::FailureKind>& Failure() const { return failure_; }
    bool RequestSent() const { return requestSent_; }
    std::int32_t Status() const { return status_; }

private:
    std::optional<http::FailureKind> failure_;
    bool requestSent_;
    std::int32_t status_;
};

}  // namespace VxModule::Network::Exceptions
