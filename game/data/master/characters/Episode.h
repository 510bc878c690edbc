#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One episode of one character's story, found by (Chapter, EpisodeNum, CharacterID).
class Episode {
public:
    explicit Episode(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Episode(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t Chapter() const { return chapter_; }
    std::int32_t EpisodeNum() const { return episodeNum_; }
    const std::optional<std::string>& Background() const { return background_.Get(); }
    const std::optional<std::string>& StillName() const { return stillName_.Get(); }
    std::int32_t SpFlg() const { return spFlg_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t chapter_ = 0;
    std::int32_t episodeNum_ = 0;
    MasterText background_;
    MasterText stillName_;
    std::int32_t spFlg_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
