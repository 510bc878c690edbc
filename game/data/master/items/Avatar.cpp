#include "game/data/master/items/Avatar.h"

#include <algorithm>
#include <string_view>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Avatar::Avatar(Dravo::Json::JsonNode& node) : Avatar(node, nullptr) {}

Avatar::Avatar(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        avatarType_ = RecordReading::Int(node, "AvatarType");
        name_.Read(node, "Name", texts);
        imageID_.Read(node, "ImageID", texts);
        fileName_.Read(node, "FileName", texts);
        characterList_.Read(node, "CharacterList", texts);
        // The server's order: the dia price comes before the money price.
        dia_ = RecordReading::Int(node, "Dia");
        money_ = RecordReading::OptionalInt(node, "Money");
        info_.Read(node, "Info", texts);
        description_.Read(node, "Description", texts);
        shopFlg_ = RecordReading::Int(node, "ShopFlg");
    });
    node.Dispose();
}

std::vector<std::string> Avatar::Characters() const {
    std::vector<std::string> pieces;
    const std::optional<std::string_view> list = characterList_.View();
    if (!list) return pieces;
    std::string_view rest = *list;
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
    const std::optional<std::string_view> list = characterList_.View();
    if (!list) return false;
    const std::vector<std::int32_t> ids = RecordReading::IntList(*list);
    return std::find(ids.begin(), ids.end(), characterID) != ids.end();
}

}  // namespace Selvora::VxModule::Database
