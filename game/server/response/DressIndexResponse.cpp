/*
 * Turns the entries of one JSON object into costume parts, each key becoming its part's category.
 */
#include "game/server/response/DressIndexResponse.h"

namespace Selvora::VxModule::Network::Response {

using Dravo::Json::JsonNode;

DressIndexResponse::DressIndexResponse(const JsonNode& root) : ApiResponseBase(root) {
    const std::optional<JsonNode::Dictionary> entries =
        root["Costumes"].Get<std::optional<JsonNode::Dictionary>>();
    // Leaves the optional unset rather than empty.
    if (!entries) return;
    std::vector<Costume> costumes;
    costumes.reserve(entries->size());
    // A Costume that throws ends the whole construction.
    for (const auto& [category, value] : *entries) costumes.emplace_back(category, value);
    costumes_ = std::move(costumes);
}

}  // namespace Selvora::VxModule::Network::Response
