#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// The title of one chapter of one character's story.
class Chapter {
public:
    explicit Chapter(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Chapter(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t ChapterNum() const { return chapterNum_; }
    const std::optional<std::string>& Title() const { return title_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t chapterNum_ = 0;
    MasterText title_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
