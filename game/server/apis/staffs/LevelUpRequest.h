/*
 * Describes one staff level-up for posting: the identity fields come from the base class, and the
 * staff id and level value follow as decimal text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Staffs {

// A level-up: "staff_id", then "up_level".
class LevelUpRequest : public ApiRequestBase {
public:
    LevelUpRequest(const ApiRequestBase& requestBase, std::int32_t staffId, std::int32_t upLevel)
        : ApiRequestBase(requestBase), staffId_(staffId), upLevel_(upLevel) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("staff_id", std::to_string(staffId_));
        // Sent exactly as given, with no range check here: staffId 7 and upLevel 3 add "7" and
        // then "3".
        fields.emplace_back("up_level", std::to_string(upLevel_));
        return fields;
    }
    std::string SendPath() const override { return "api/staffs/level_up"; }

private:
    std::int32_t staffId_;
    std::int32_t upLevel_;
};

}  // namespace Selvora::VxModule::Network::Apis::Staffs
