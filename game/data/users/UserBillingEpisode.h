/*
 * Holds one owned-episode row, filled by the constructor from its JSON node and offered through
 * read-only getters.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// An extra episode the player owns.
class UserBillingEpisode {
public:
    // Disposes of the node at the end, so the caller must not read from it afterwards.
    explicit UserBillingEpisode(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t BillingEpisodeID() const { return billingEpisodeID_; }
    std::int32_t Value() const { return value_; }
    // False when a key failed; the fields from that key on are then still 0.
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t billingEpisodeID_ = 0;
    std::int32_t value_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
