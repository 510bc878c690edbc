/*
 * Builds the post for an item purchase, turning the currency choice into lower-case text through a
 * small enum name table.
 */
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "framework/core/reflection/EnumEntry.h"
#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Items {

// An item bought: "buy_type" (the member name in lower case), "value", "item_id", not the order
// of the arguments.
class BuyRequest : public ApiRequestBase {
public:
    enum class BuyTypeEnum : std::int32_t { Dia = 0, Money = 1 };
    // A friend defined in the class is found through its argument's type, so the unnamed parameter
    // just selects this table. A new member needs its own entry and a larger array size.
    friend constexpr std::array<Dravo::EnumEntry<BuyTypeEnum>, 2> EnumEntries(BuyTypeEnum) {
        return {{{BuyTypeEnum::Dia, "Dia"}, {BuyTypeEnum::Money, "Money"}}};
    }

    BuyRequest(const ApiRequestBase& requestBase, std::int32_t itemId, std::int32_t value,
               BuyTypeEnum buyType)
        : ApiRequestBase(requestBase), itemId_(itemId), value_(value), buyType_(buyType) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        std::string buyType = Dravo::EnumName(buyType_);
        // "Dia" becomes "dia" and "Money" becomes "money". The cast to unsigned char is needed
        // because std::tolower is undefined for negative values other than EOF.
        for (char& c : buyType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fields.emplace_back("buy_type", std::move(buyType));
        fields.emplace_back("value", std::to_string(value_));
        fields.emplace_back("item_id", std::to_string(itemId_));
        return fields;
    }
    std::string SendPath() const override { return "api/items/buy"; }

private:
    std::int32_t itemId_;
    std::int32_t value_;
    BuyTypeEnum buyType_;
};

}  // namespace Selvora::VxModule::Network::Apis::Items
