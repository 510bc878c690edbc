#pragma once

#include <map>
#include <string>

namespace Selvora::VxModule::Network {

// The Basic authorisation of every call. The pair is a setting of the current ServerConnection
// (empty without one); it is never logged, traced or shown.
class BasicAuthorize {
public:
    using HeaderDictionary = std::map<std::string, std::string>;

    BasicAuthorize() = delete;

    static std::string UserName();
    static std::string Password();
    // A new dictionary with one entry: "Authorization" = "Basic " + Base64 of "UserName:Password".
    static HeaderDictionary Headers();
};

}  // namespace Selvora::VxModule::Network
