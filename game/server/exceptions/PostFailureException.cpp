/*
 * Turns the result of a failed post into an exception, keeping the parts a handler can test beside
 * a readable message.
 */
#include "game/server/exceptions/PostFailureException.h"

namespace VxModule::Network::Exceptions {

namespace {
// A set Failure decides the wording, and the status is then left out; without one, a status of 500
// reads "HTTP 500".
std::string Describe(const http::PostResult& result) {
    if (result.Failure)
        return std::string(http::FailureName(*result.Failure)) +
               (result.Reason.empty() ? std::string() : ": " + result.Reason) +
               (result.RequestSent ? " (request sent in full)" : " (request not sent in full)");
    return "HTTP " + std::to_string(result.Status);
}
}  // namespace

PostFailureException::PostFailureException(const http::PostResult& result)
    : lang::Exception(Describe(result)),
      failure_(result.Failure),
      requestSent_(result.RequestSent),
      status_(result.Status) {}

}  // namespace VxModule::Network::Exceptions
