/*
 * Asks for the player's spending data; with nothing to add, it inherits the base class fields
 * unchanged and supplies only the path.
 */
#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The month's spending: the identity alone.
class BillingDataRequest : public ApiRequestBase {
public:
    explicit BillingDataRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/users/billing_data"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Users
