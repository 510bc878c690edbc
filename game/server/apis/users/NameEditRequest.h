/*
 * Carries a changed player name to the server, added to the fields of the base class.
 */
#pragma once

#include <string>
#include <utility>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The player's new name: the identity, then "name".
class NameEditRequest : public ApiRequestBase {
public:
    NameEditRequest(const ApiRequestBase& requestBase, std::string name)
        : ApiRequestBase(requestBase), name_(std::move(name)) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // The name goes in as it was given: no trimming, length check or test for empty text
        // happens in this class.
        fields.emplace_back("name", name_);
        return fields;
    }
    std::string SendPath() const override { return "api/users/name_edit"; }

private:
    std::string name_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
