#include "game/data/master/characters/Chapter.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Chapter::Chapter(Dravo::Json::JsonNode& node) : Chapter(node, nullptr) {}

Chapter::Chapter(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        chapterNum_ = RecordReading::Int(node, "Chapter");
        title_.Read(node, "Title", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
