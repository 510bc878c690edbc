/*
 * Gives a missing connection a type of its own, so handlers can tell it from other lang::Exception
 * failures.
 */
#pragma once

#include <string>

#include "platform/lang/Exceptions.h"

namespace Dravo::AssetCatalogSystem {

class NetworkDisconnectException : public lang::Exception {
public:
    NetworkDisconnectException() : lang::Exception("Not connected to network.") {}
    explicit NetworkDisconnectException(const std::string& message) : lang::Exception(message) {}
};

}  // namespace Dravo::AssetCatalogSystem
