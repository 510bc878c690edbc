#include "game/server/exceptions/ResponseStateErrorException.h"

#include <utility>

namespace VxModule::Network::Exceptions {

// The base exception's default message, as for any exception made without one.
ResponseStateErrorException::ResponseStateErrorException(Selvora::VxModule::Network::Response::ResultResponse response)
    : lang::Exception("Exception of type 'VxModule.Network.Exceptions.ResponseStateErrorException' was thrown."),
      response_(std::move(response)) {}

std::string ResponseStateErrorException::ToString() const {
    return "code:" + response_.Code().value_or("") + ", status:" + response_.Status().value_or("") +
           ", message:" + response_.Message().value_or("");
}

}  // namespace VxModule::Network::Exceptions
