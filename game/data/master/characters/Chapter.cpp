/*
 * Reads one chapter row from its JSON node, with both constructors sharing a single body.
 */
#include "game/data/master/characters/Chapter.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Chapter::Chapter(Dravo::Json::JsonNode& node) : Chapter(node, nullptr) {}

Chapter::Chapter(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        characterID_ = RecordReading::Int(fields, "CharacterID");
        // The accessor is ChapterNum, not the key's name, because a method named like its class
        // would declare a constructor.
        chapterNum_ = RecordReading::Int(fields, "Chapter");
        title_.Read(fields, "Title", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
