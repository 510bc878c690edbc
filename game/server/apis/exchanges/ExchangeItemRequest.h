/*
 * Builds the form fields and path that ask for the lines of one shop. The shop id is fixed at
 * construction and turned into text when the fields are laid out.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Exchanges {

// The lines of one shop: the identity, then "exchange_id".
class ExchangeItemRequest : public ApiRequestBase {
public:
    ExchangeItemRequest(const ApiRequestBase& requestBase, std::int32_t exchange_id)
        : ApiRequestBase(requestBase), exchange_id_(exchange_id) {}

    PostDictionary GetPostDictionary() const override {
        // The qualified call runs the base version, whose fields must come first; unqualified, it
        // would call itself without end.
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("exchange_id", std::to_string(exchange_id_));
        return fields;
    }
    std::string SendPath() const override { return "api/exchanges/item_list"; }

private:
    std::int32_t exchange_id_;
};

}  // namespace Selvora::VxModule::Network::Apis::Exchanges
