/*
 * Requests all of the player's records in one reply by adding a fixed selector to the fields of
 * the base class.
 */
#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The player's whole record set: the identity, then "model" = "All".
class DownloadRequest : public ApiRequestBase {
public:
    explicit DownloadRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // A constant, not a parameter, so this class cannot ask for a narrower set.
        fields.emplace_back("model", "All");
        return fields;
    }
    std::string SendPath() const override { return "api/users/download"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Users
