#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/core/reflection/EnumEntry.h"
#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Works {

// The reward of finished works collected: "mode" = the mode's member name ("All", "One"; a value
// that names no member goes as its number), then "staff_id" only for One.
class RecompenseRequest : public ApiRequestBase {
public:
    enum class ModeTypeEnum : std::int32_t { All = 0, One = 1 };
    friend constexpr std::array<Dravo::EnumEntry<ModeTypeEnum>, 2> EnumEntries(ModeTypeEnum) {
        return {{{ModeTypeEnum::All, "All"}, {ModeTypeEnum::One, "One"}}};
    }

    RecompenseRequest(const ApiRequestBase& requestBase, ModeTypeEnum modeType, std::int32_t staffId)
        : ApiRequestBase(requestBase), modeType_(modeType), staffId_(staffId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("mode", Dravo::EnumName(modeType_));
        if (modeType_ == ModeTypeEnum::One) fields.emplace_back("staff_id", std::to_string(staffId_));
        return fields;
    }
    std::string SendPath() const override { return "api/works/recompense"; }

private:
    ModeTypeEnum modeType_;
    std::int32_t staffId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Works
