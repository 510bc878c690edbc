/*
 * Loads one costume row from JSON and answers questions about who can wear it. The character list
 * stays one comma-separated text; Characters() and CheckCharacter() split it afresh on each call,
 * so keep the result when asking often.
 */
#include "game/data/master/items/Avatar.h"

#include <algorithm>
#include <string_view>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Avatar::Avatar(Dravo::Json::JsonNode& node) : Avatar(node, nullptr) {}

Avatar::Avatar(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        avatarType_ = RecordReading::Int(fields, "AvatarType");
        name_.Read(fields, "Name", texts);
        imageID_.Read(fields, "ImageID", texts);
        fileName_.Read(fields, "FileName", texts);
        characterList_.Read(fields, "CharacterList", texts);
        // The server's order: the dia price comes before the money price.
        dia_ = RecordReading::Int(fields, "Dia");
        // Optional, unlike the dia price: a costume sold for dia needs no money price, and 0 or
        // less is taken as that case.
        money_ = RecordReading::OptionalInt(fields, "Money");
        info_.Read(fields, "Info", texts);
        description_.Read(fields, "Description", texts);
        shopFlg_ = RecordReading::Int(fields, "ShopFlg");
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
        // Without a comma, substr(0, npos) takes all the rest, which is how the last piece is
        // kept. "3,,7" gives "3", "" and "7", and the empty one is dropped.
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) pieces.emplace_back(piece);
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would not end.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return pieces;
}

bool Avatar::CheckCharacter(std::int32_t characterID) const {
    const std::optional<std::string_view> list = characterList_.View();
    if (!list) return false;
    // Compares whole numbers, not text, so asking for 1 does not match a list holding only 12.
    const std::vector<std::int32_t> ids = RecordReading::IntList(*list);
    return std::find(ids.begin(), ids.end(), characterID) != ids.end();
}

}  // namespace Selvora::VxModule::Database
