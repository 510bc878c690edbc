#pragma once

#include <string>

#include <boost/json/object.hpp>

#include "tools/standin/Answer.h"
#include "tools/standin/Fault.h"

namespace qx::standin {

// Envelope codes of the stand-in's own answers.
namespace Codes {
inline constexpr const char* Success = "200";
inline constexpr const char* BadForm = "400";
inline constexpr const char* BadToken = "403";
inline constexpr const char* UnknownPath = "404";
inline constexpr const char* Maintenance = "503";
}  // namespace Codes

// {"Result": {"Status", "Message", "Code"}} as an object, to which a route adds its own keys.
boost::json::object EnvelopeObject(const std::string& status, const std::string& message, const std::string& code);
std::string Envelope(const std::string& status, const std::string& message, const std::string& code);

// A body damaged as the fault asks, and its content type.
struct DamagedBody {
    std::string body;
    std::string contentType;
};
DamagedBody Damage(const std::string& body, const Fault& fault);

}  // namespace qx::standin
