/*
 * Builds the post that takes one present or all of them, with the mode deciding whether an id is
 * sent.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/core/reflection/EnumEntry.h"
#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Items {

// Presents taken from the present box: "mode" always, "present_id" only for One.
class GetPresentRequest : public ApiRequestBase {
public:
    enum class ModeTypeEnum : std::int32_t { All = 0, One = 1 };
    friend constexpr std::array<Dravo::EnumEntry<ModeTypeEnum>, 2> EnumEntries(ModeTypeEnum) {
        // These texts go out with their capitals, unlike the buy type of BuyRequest, so renaming
        // an entry changes what is posted.
        return {{{ModeTypeEnum::All, "All"}, {ModeTypeEnum::One, "One"}}};
    }

    GetPresentRequest(const ApiRequestBase& requestBase, ModeTypeEnum modeType, std::int32_t presentId)
        : ApiRequestBase(requestBase), modeType_(modeType), presentId_(presentId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("mode", Dravo::EnumName(modeType_));
        // With All, the stored id is ignored whatever its value; with One and id 25, "present_id"
        // = "25" follows "mode" = "One".
        if (modeType_ == ModeTypeEnum::One) fields.emplace_back("present_id", std::to_string(presentId_));
        return fields;
    }
    std::string SendPath() const override { return "api/items/get_present"; }

private:
    ModeTypeEnum modeType_;
    std::int32_t presentId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Items
