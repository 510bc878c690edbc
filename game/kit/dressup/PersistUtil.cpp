/*
 * Keeps one outfit per character in the player's settings as JSON text. Saving serialises the
 * outfit and writes the text under the character's key. Loading runs in two stages: the text is
 * parsed and read into a StoredOutfit, and only a complete one is moved onto the outfit. The
 * writing and reading halves share the field names, so a name changed in one must change in the
 * other, and values already stored under the old name would no longer be found.
 */
#include "game/kit/dressup/PersistUtil.h"

#include <boost/json.hpp>

#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/kit/dressup/Dressup.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/DescribeException.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::Scripts::Dressup {

namespace {
using Dravo::Json::JsonNode;

// A null part and an empty one are written alike: id 0, an empty mesh key and an empty list. All
// three fields are written every time, because ReadPart rejects a part with a mesh key but no
// materialKeys.
boost::json::object PartJson(const DressupPart& part) {
    boost::json::array materials;
    if (part && part->materialKeys)
        for (const std::string& key : *part->materialKeys) materials.emplace_back(key);
    return boost::json::object{{"avatarID", part ? part->avatarID : 0},
                               {"meshKey", part ? part->meshKey.value_or("") : std::string()},
                               {"materialKeys", std::move(materials)}};
}

// A part key that is missing (or null) fails the reading; a part without a mesh key is not
// there and leaves the outfit's part as it is.
JsonNode PartNode(const JsonNode& root, std::string_view key) {
    JsonNode node = root[key];
    if (node.IsNull()) throw lang::KeyNotFoundException("The stored outfit has no " + std::string(key) + ".");
    return node;
}

// Empty text counts as no key, since PartJson writes "" for a part without one.
std::optional<std::string> PresentMeshKey(const JsonNode& part) {
    auto meshKey = part["meshKey"].Get<std::optional<std::string>>();
    if (!meshKey || meshKey->empty()) return std::nullopt;
    return meshKey;
}

// Only the mesh key is taken: the part made here has avatarID 0 and no material keys, whatever was
// stored beside it.
std::optional<DressupPart> ReadMeshOnly(const JsonNode& root, std::string_view key) {
    if (auto meshKey = PresentMeshKey(PartNode(root, key))) return std::make_shared<DressupAssets>(std::move(*meshKey));
    return std::nullopt;
}

// Has three outcomes: nothing for a part without a mesh key, whose other fields are then not
// looked at; a new part; or an exception, which fails the whole load. The key serves only the
// error text.
std::optional<DressupPart> ReadPart(const JsonNode& part, std::string_view key) {
    auto meshKey = PresentMeshKey(part);
    if (!meshKey) return std::nullopt;
    // Read as 64 bits so that an id such as 2147483648 is caught by the range check instead of
    // being changed by the narrowing cast below.
    const std::int64_t id = part["avatarID"].Get<std::int64_t>();
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        throw lang::OverflowException("The stored costume id is out of range.");
    auto list = part["materialKeys"].Get<std::optional<JsonNode::List>>();
    // An empty list is valid and gives a part without materials; only a missing or null one fails.
    if (!list) throw lang::KeyNotFoundException("The stored part " + std::string(key) + " has no materialKeys.");
    std::vector<std::string> materials;
    for (const JsonNode& element : *list) {
        auto text = element.Get<std::optional<std::string>>();
        if (!text) throw lang::InvalidCastException("A stored material key is not a text.");
        materials.push_back(std::move(*text));
    }
    return std::make_shared<DressupAssets>(static_cast<std::int32_t>(id), std::move(*meshKey), std::move(materials));
}

// The whole stored value, read before anything of it reaches the outfit: a value that fails
// part-way leaves the outfit as it was. Parts not present keep the outfit's.
struct StoredOutfit {
    std::optional<std::string> ModelName;
    bool IsSetType = true;
    // Unset means that the stored value holds no such part. ModelName differs: unset there means
    // that the character has no name, and it is applied as such.
    std::optional<DressupPart> Face, Hair, Body, Bottoms, Shoes, Tops;
    std::optional<std::vector<DressupPart>> Accessories;

    static StoredOutfit Read(const JsonNode& root) {
        StoredOutfit read;
        // Written as empty text when there is none.
        read.ModelName = root["PrefabName"].Get<std::optional<std::string>>();
        if (read.ModelName && read.ModelName->empty()) read.ModelName.reset();
        read.IsSetType = root["IsSetType"].Get<bool>();
        read.Face = ReadMeshOnly(root, "FaceParts");
        read.Hair = ReadMeshOnly(root, "HairParts");
        read.Body = ReadPart(PartNode(root, "BodyParts"), "BodyParts");
        read.Bottoms = ReadPart(PartNode(root, "BottomsParts"), "BottomsParts");
        read.Shoes = ReadPart(PartNode(root, "ShoesParts"), "ShoesParts");
        read.Tops = ReadPart(PartNode(root, "TopsParts"), "TopsParts");
        // Each entry is a whole part, as written.
        if (auto list = root["AccessoryParts"].Get<std::optional<JsonNode::List>>()) {
            // Set even when the stored list is empty, so a stored [] clears the outfit's
            // accessories while a missing list leaves them.
            read.Accessories.emplace();
            for (const JsonNode& entry : *list) {
                if (entry.IsNull()) throw lang::InvalidCastException("A stored accessory is not a part.");
                // An entry without a mesh key is dropped, so three stored entries with one of them
                // empty give two accessories.
                if (auto part = ReadPart(entry, "AccessoryParts")) read.Accessories->push_back(std::move(*part));
            }
        }
        return read;
    }

    // Callable only on an rvalue because it moves the members out; the StoredOutfit is spent
    // afterwards.
    void ApplyTo(Dressup& dressup) && {
        dressup.ModelName = std::move(ModelName);
        dressup.IsSetType = IsSetType;
        // Each pair holds the address of an outfit slot and of the part read for it. The single
        // dereference of part tests whether a part was read, the double one reaches the part
        // itself.
        for (auto [slot, part] : {std::pair{&dressup.FaceParts, &Face}, {&dressup.HairParts, &Hair},
                                  {&dressup.BodyParts, &Body}, {&dressup.BottomsParts, &Bottoms},
                                  {&dressup.ShoesParts, &Shoes}, {&dressup.TopsParts, &Tops}})
            if (*part) *slot = std::move(**part);
        if (Accessories) dressup.AccessoryParts = std::move(*Accessories);
    }
};
}  // namespace

std::string PersistUtil::CharacterKey(std::int32_t characterID) {
    return std::string(KeyPrefix) + "_" + std::to_string(characterID);
}

std::string PersistUtil::ToJson(const Dressup& dressup) {
    boost::json::array accessories;
    for (const DressupPart& part : dressup.AccessoryParts) accessories.emplace_back(PartJson(part));
    // The object keeps its keys in the order they are added, which fixes the order of the stored
    // text. Reading goes by name and does not depend on it.
    boost::json::object outfit;
    outfit["HairParts"] = PartJson(dressup.HairParts);
    outfit["FaceParts"] = PartJson(dressup.FaceParts);
    outfit["BodyParts"] = PartJson(dressup.BodyParts);
    outfit["TopsParts"] = PartJson(dressup.TopsParts);
    outfit["BottomsParts"] = PartJson(dressup.BottomsParts);
    outfit["ShoesParts"] = PartJson(dressup.ShoesParts);
    outfit["AccessoryParts"] = std::move(accessories);
    outfit["PrefabName"] = dressup.ModelName.value_or("");
    outfit["IsSetType"] = dressup.IsSetType;
    return boost::json::serialize(outfit);
}

void PersistUtil::SaveCoordinate(std::int32_t characterID, const Dressup& dressup) {
    const std::string json = ToJson(dressup);
    engine::Debug::Log("PersistUtil: " + json);
    engine::PlayerPrefs::SetString(CharacterKey(characterID), json);
    engine::PlayerPrefs::Save();
}

bool PersistUtil::LoadCoordinate(Dressup& dressup, std::int32_t characterID) {
    const std::string key = CharacterKey(characterID);
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    // Covers parsing as well as reading, so malformed text and a missing field end the same way.
    try {
        StoredOutfit read = StoredOutfit::Read(JsonNode::Parse(engine::PlayerPrefs::GetString(key)));
        std::move(read).ApplyTo(dressup);
        return true;
    } catch (...) {
        engine::Debug::LogWarning("PersistUtil: the stored outfit " + key + " cannot be read and is deleted: " +
                                  lang::DescribeException(std::current_exception()));
        // With the key gone, the next load stops at HasKey and returns false instead of failing on
        // the same value again.
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
        return false;
    }
}

}  // namespace Selvora::Scripts::Dressup
