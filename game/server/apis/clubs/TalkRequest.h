/*
 * Builds the fields and path that send back the talk chosen after GetTalkRequest.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The talk chosen: "talk_id" after the identity.
class TalkRequest : public ApiRequestBase {
public:
    TalkRequest(const ApiRequestBase& requestBase, std::int32_t talkId)
        : ApiRequestBase(requestBase), talkId_(talkId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // Added without a test, unlike the optional "character_id" of OrderRequest: a talkId of 0
        // is sent as "0".
        fields.emplace_back("talk_id", std::to_string(talkId_));
        return fields;
    }
    std::string SendPath() const override { return "api/clubs/talk"; }

private:
    std::int32_t talkId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
