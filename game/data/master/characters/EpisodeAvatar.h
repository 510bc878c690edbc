/*
 * Holds the ids that tie one costume to a character and an episode, filled from JSON by the
 * constructor and offered through getters without setters.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A costume that an episode releases for making in the atelier.
class EpisodeAvatar {
public:
    // Uses node up: it is disposed after the read, so one node serves one row.
    explicit EpisodeAvatar(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t AvatarID() const { return avatarID_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t EpisodeBaseID() const { return episodeBaseID_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t avatarID_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t episodeBaseID_ = 0;
    // Starts false and takes the result of the read.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
