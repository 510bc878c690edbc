#pragma once

#include <string>
#include <utility>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The password that will let another device take the account over: the identity, then "pass".
class TakeOverSettingRequest : public ApiRequestBase {
public:
    TakeOverSettingRequest(const ApiRequestBase& requestBase, std::string pass)
        : ApiRequestBase(requestBase), pass_(std::move(pass)) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("pass", pass_);
        return fields;
    }
    std::string SendPath() const override { return "api/users/takeover_setting"; }

private:
    std::string pass_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
