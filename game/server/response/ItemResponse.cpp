/*
 * Reads two numbers written as texts, then releases the node it was given.
 */
#include "game/server/response/ItemResponse.h"

#include <optional>
#include <string>

#include "framework/core/extends/ObjectExtends.h"
#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Network::Response {

using Database::RecordReading;
using Dravo::Utilities::Extends::ObjectExtends;

ItemResponse::ItemResponse(Dravo::Json::JsonNode& node) {
    // Field order matters: a JSON number 5 as "ItemID" stops the reading before "Value".
    RecordReading::Run([&] {
        ItemID = ObjectExtends::ToInt(node["ItemID"].Get<std::optional<std::string>>()).Result;
        Value = ObjectExtends::ToInt(node["Value"].Get<std::optional<std::string>>()).Result;
    });
    // Outside Run, so a reading that stopped early still releases the node.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Network::Response
