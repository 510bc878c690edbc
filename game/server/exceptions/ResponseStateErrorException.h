#pragma once

#include <string>

#include "game/server/response/ResultResponse.h"
#include "platform/lang/Exceptions.h"

namespace VxModule::Network::Exceptions {

// An answer the game does not go on with (a maintenance answer); it carries the envelope.
class ResponseStateErrorException : public lang::Exception {
public:
    explicit ResponseStateErrorException(Selvora::VxModule::Network::Response::ResultResponse response);

    const Selvora::VxModule::Network::Response::ResultResponse& Response() const { return response_; }
    // "code:<Code>, status:<Status>, message:<Message>", an absent text written as nothing.
    std::string ToString() const;

private:
    Selvora::VxModule::Network::Response::ResultResponse response_;
};

}  // namespace VxModule::Network::Exceptions
