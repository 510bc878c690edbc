/*
 * Requests a single page of the dia history, adding the page number to the fields of the base
 * class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// One page of the dia history: the identity, then "page".
class DiaHistoryRequest : public ApiRequestBase {
public:
    DiaHistoryRequest(const ApiRequestBase& requestBase, std::int32_t page)
        : ApiRequestBase(requestBase), page_(page) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // No bounds or starting page are enforced here; page 2 goes out as "2", and a negative
        // number would keep its sign.
        fields.emplace_back("page", std::to_string(page_));
        return fields;
    }
    std::string SendPath() const override { return "api/users/dia_history"; }

private:
    std::int32_t page_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
