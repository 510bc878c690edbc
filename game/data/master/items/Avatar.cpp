#include "game/data/master/items/Avatar.h"

#include <algorithm>
#include <string_view>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Avatar::Avatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        avatarType_ = RecordReading::Int(node, "AvatarType");
        RecordReading::Text(node, "Name", name_);
        RecordReading::Text(node, "ImageID", imageID_);
        RecordReading::Text(node, "FileName", fileName_);
        RecordReading::Text(node, "CharacterList", characterList_);
        // The server's order: the dia price comes before the money price.
        dia_ = RecordReading::Int(node, "Dia");
        money_ = RecordReading::OptionalInt(node, "Money");
        RecordReading::Text(node, "Info", info_);
        RecordReading::Text(node, "Description", description_);
        shopFlg_ = RecordReading::Int(node, "ShopFlg");
    });
    node.Dispose();
}

std::vector<std::string> Avatar::Characters() const {
    std::vector<std::string> pieces;
    if (!characterList_) return pieces;
    std::string_view rest = *characterList_;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) pieces.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return pieces;
}

bool Avatar::CheckCharacter(std::int32_t characterID) const {
    if (!characterList_) return false;
    const std::vector<std::int32_t> ids = RecordReading::IntList(*characterList_);
    return std::find(ids.begin(), ids.end(), characterID) != ids.end();
}

}  // namespace Selvora::VxModule::Database
