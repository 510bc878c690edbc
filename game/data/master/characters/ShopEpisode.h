/*
 * Keeps one episode offer: the character, chapter and episode sold and the price in dia, filled by
 * the constructor and unchanged by the getters.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// An episode sold for dia.
class ShopEpisode {
public:
    explicit ShopEpisode(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t Chapter() const { return chapter_; }
    std::int32_t Episode() const { return episode_; }
    std::int32_t Dia() const { return dia_; }
    // Ask this before trusting Dia(): a price of 0 may be a member that a failed read did not
    // reach.
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t chapter_ = 0;
    std::int32_t episode_ = 0;
    std::int32_t dia_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
