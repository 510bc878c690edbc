/*
 * Builds the post for one exchange from a shop id and a line id, both held as numbers until the
 * fields are laid out.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Exchanges {

// One exchange: "exchange_id", then "exchange_item_id".
class GetItemRequest : public ApiRequestBase {
public:
    // Both ids have the same type, so swapped arguments still compile: (3, 12) goes out as
    // exchange_id "3" and exchange_item_id "12". Neither is range-checked.
    GetItemRequest(const ApiRequestBase& requestBase, std::int32_t exchange_id, std::int32_t exchange_item_id)
        : ApiRequestBase(requestBase), exchange_id_(exchange_id), exchange_item_id_(exchange_item_id) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("exchange_id", std::to_string(exchange_id_));
        fields.emplace_back("exchange_item_id", std::to_string(exchange_item_id_));
        return fields;
    }
    std::string SendPath() const override { return "api/exchanges/get_item"; }

private:
    std::int32_t exchange_id_;
    std::int32_t exchange_item_id_;
};

}  // namespace Selvora::VxModule::Network::Apis::Exchanges
