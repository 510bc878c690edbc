/*
 * Reads the three envelope texts, each under its own guard so that one bad field does not cost the
 * others.
 */
#include "game/server/response/ResultResponse.h"

#include <cstdint>
#include <exception>

#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Network::Response {

using Dravo::Json::JsonNode;

ResultResponse::ResultResponse(const JsonNode& root) {
    // Outside every guard: a root that is not an object fails the whole response.
    JsonNode result = root["Result"];

    try {
        status_ = result["Status"].Get<std::optional<std::string>>();
    } catch (const std::exception&) {
        // An unreadable status counts as an error, so IsResultError() is true.
        status_ = "Error";
    }

    try {
        message_ = result["Message"].Get<std::optional<std::string>>();
    } catch (const std::exception& failure) {
        message_ = failure.what();
        engine::Debug::Log(*message_);
    }

    try {
        code_ = result["Code"].Get<std::optional<std::string>>();
    } catch (const std::exception&) {
        // Set before the second try so it survives a failure there: a numeric 205 becomes "205", a
        // boolean leaves "101".
        code_ = "101";
        try {
            code_ = std::to_string(result["Code"].Get<std::int64_t>());
        } catch (const std::exception&) {
            // "101" stays.
        }
    }

    result.Dispose();
}

}  // namespace Selvora::VxModule::Network::Response
