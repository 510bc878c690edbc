#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Ad {

// A staff member's work completed at once after a watched video: the identity, then "staff_id".
class WorkCompleteRequest : public ApiRequestBase {
public:
    WorkCompleteRequest(const ApiRequestBase& requestBase, std::int32_t staffId)
        : ApiRequestBase(requestBase), staffId_(staffId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("staff_id", std::to_string(staffId_));
        return fields;
    }
    std::string SendPath() const override { return "api/works/ad_comp"; }

private:
    std::int32_t staffId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Ad
