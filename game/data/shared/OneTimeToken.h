#pragma once

#include <string>

// Server-subsystem request identity the data layer needs, kept low so both can use it.
namespace Selvora::VxModule::Network {

// The token the last answer handed out; the next request carries it as "onetime_token".
class OneTimeToken {
public:
    OneTimeToken() = default;

    std::string Token;
};

}  // namespace Selvora::VxModule::Network
