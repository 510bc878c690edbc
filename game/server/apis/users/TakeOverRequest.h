#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/data/shared/ApiRequestBase.h"
#include "game/server/apis/users/DeviceOs.h"

namespace Selvora::VxModule::Network::Apis::Users {

// Takes an account over with its code and password: the identity, "code", "pass", "os". A missing
// text goes out as the empty text, in its place.
class TakeOverRequest : public ApiRequestBase {
public:
    TakeOverRequest(const ApiRequestBase& requestBase, std::optional<std::string> code,
                    std::optional<std::string> pass)
        : ApiRequestBase(requestBase),
          code_(std::move(code)),
          pass_(std::move(pass)),
          os_(DeviceOs::Current()) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("code", code_.value_or(""));
        fields.emplace_back("pass", pass_.value_or(""));
        fields.emplace_back("os", os_.value_or(""));
        return fields;
    }
    std::string SendPath() const override { return "api/users/takeover"; }

private:
    std::optional<std::string> code_;
    std::optional<std::string> pass_;
    std::optional<std::string> os_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
