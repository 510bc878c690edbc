#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Server-subsystem request identity the data layer needs, kept low so both can use it.
namespace Selvora::VxModule::Network {

// Base of every request to the game server.
class RequestBase {
public:
    // The form fields in the order they are posted.
    using PostDictionary = std::vector<std::pair<std::string, std::string>>;

    virtual ~RequestBase() = default;

    virtual PostDictionary GetPostDictionary() const = 0;
    // The path below the server's base address, without a leading "/".
    virtual std::string SendPath() const = 0;

    std::int32_t RetryCount = 5;

protected:
    RequestBase() = default;
    RequestBase(const RequestBase&) = default;
    RequestBase& operator=(const RequestBase&) = default;
};

}  // namespace Selvora::VxModule::Network
