#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Dresses {

// The 3D parts of one costume: "avatar_id".
class IndexRequest : public ApiRequestBase {
public:
    // What the dress-up asks for when it is given no costume.
    static constexpr std::int32_t DefaultCostumeId = 384;

    IndexRequest(const ApiRequestBase& requestBase, std::int32_t avatarId)
        : ApiRequestBase(requestBase), avatarId_(avatarId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("avatar_id", std::to_string(avatarId_));
        return fields;
    }
    std::string SendPath() const override { return "api/dresses/index"; }

private:
    std::int32_t avatarId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Dresses
