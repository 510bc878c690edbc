#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The title of one chapter of one character's story.
class Chapter {
public:
    explicit Chapter(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t ChapterNum() const { return chapterNum_; }
    const std::optional<std::string>& Title() const { return title_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t chapterNum_ = 0;
    std::optional<std::string> title_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
