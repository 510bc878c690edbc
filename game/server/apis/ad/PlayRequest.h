#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"
#include "game/server/apis/ad/AdCategory.h"

namespace Selvora::VxModule::Network::Apis::Ad {

// A video watched to its end for the category: the identity, then "ad_category_id" as the category's number.
class PlayRequest : public ApiRequestBase {
public:
    PlayRequest(const ApiRequestBase& requestBase, AdCategory adCategory)
        : ApiRequestBase(requestBase), adCategory_(adCategory) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("ad_category_id", std::to_string(static_cast<std::int32_t>(adCategory_)));
        return fields;
    }
    std::string SendPath() const override { return "api/ads/play"; }

private:
    AdCategory adCategory_;
};

}  // namespace Selvora::VxModule::Network::Apis::Ad
