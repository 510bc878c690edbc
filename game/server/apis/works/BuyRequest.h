#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "framework/core/reflection/EnumEntry.h"
#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Works {

// A work released: "work_id", then "buy_type" = the buy type's member name in lower case
// ("dia", "money"); a value that names no member goes as its number.
class BuyRequest : public ApiRequestBase {
public:
    enum class BuyTypeEnum : std::int32_t { Dia = 0, Money = 1 };
    friend constexpr std::array<Dravo::EnumEntry<BuyTypeEnum>, 2> EnumEntries(BuyTypeEnum) {
        return {{{BuyTypeEnum::Dia, "Dia"}, {BuyTypeEnum::Money, "Money"}}};
    }

    BuyRequest(const ApiRequestBase& requestBase, std::int32_t workId, BuyTypeEnum buyType)
        : ApiRequestBase(requestBase), workId_(workId), buyType_(buyType) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("work_id", std::to_string(workId_));
        std::string buyType = Dravo::EnumName(buyType_);
        for (char& c : buyType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fields.emplace_back("buy_type", std::move(buyType));
        return fields;
    }
    std::string SendPath() const override { return "api/works/buy"; }

private:
    std::int32_t workId_;
    BuyTypeEnum buyType_;
};

}  // namespace Selvora::VxModule::Network::Apis::Works
