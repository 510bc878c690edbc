/*
 * Parses the catalogue's JSON index into lookup tables of assets and labels. Parsing is all or
 * nothing: the first malformed part throws FormatException with the offending key in its message
 * where there is one, and the half-filled index is dropped. Assets are read before labels, but the
 * two are not compared here.
 */
#include "platform/assets/detail/CatalogIndex.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "platform/lang/Exceptions.h"

namespace assets::detail {
namespace {

// Being noreturn lets callers use a pointer right after its check, and lets TypeOf end without a
// return value.
[[noreturn]] void Bad(const std::string& what) { throw lang::FormatException("catalogue index: " + what); }

// A missing key and a value of another kind fail alike. The result refers into the parsed
// document, so it is valid only while that document lives.
const boost::json::object& ObjectAt(const boost::json::object& parent, std::string_view key) {
    const auto* value = parent.if_contains(key);
    if (value == nullptr || !value->is_object()) Bad("\"" + std::string(key) + "\" is not an object");
    return value->get_object();
}

// Matches exactly, including case: "Texture" is accepted, "texture" throws.
AssetType TypeOf(const std::string& address, std::string_view type) {
    if (type == "Text") return AssetType::Text;
    if (type == "Texture") return AssetType::Texture;
    if (type == "AudioClip") return AssetType::AudioClip;
    if (type == "Object") return AssetType::Object;
    Bad("\"" + address + "\" has an unknown type \"" + std::string(type) + "\"");
}

}  // namespace

CatalogIndex CatalogIndex::Parse(std::string_view json) {
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(json, error);
    if (error || !root.is_object()) Bad("not a JSON object");
    const auto& top = root.get_object();

    CatalogIndex index;
    // Optional: when absent, the field keeps its default.
    if (const auto* remote = top.if_contains("RemoteFolder")) {
        if (!remote->is_string()) Bad("\"RemoteFolder\" is not a text");
        index.RemoteFolder = std::string(remote->get_string());
    }
    for (const auto& [key, value] : ObjectAt(top, "Assets")) {
        const std::string address(key);
        if (!value.is_object()) Bad("\"" + address + "\" is not an object");
        const auto& fields = value.get_object();
        const auto* type = fields.if_contains("Type");
        const auto* path = fields.if_contains("Path");
        if (type == nullptr || !type->is_string()) Bad("\"" + address + "\" has no \"Type\" text");
        if (path == nullptr || !path->is_string()) Bad("\"" + address + "\" has no \"Path\" text");
        Entry entry;
        entry.Type = TypeOf(address, type->get_string());
        entry.Path = std::string(path->get_string());
        if (const auto* remote = fields.if_contains("Remote")) {
            if (!remote->is_bool()) Bad("\"" + address + "\": \"Remote\" is not a flag");
            entry.Remote = remote->get_bool();
        }
        // A "Size" on a local entry is ignored, whatever its kind.
        if (entry.Remote) {
            const auto* size = fields.if_contains("Size");
            // Only whole numbers in the signed 64-bit range pass: 1024 is accepted, while 1024.0
            // is parsed as a double and refused.
            if (size == nullptr || !size->is_int64() || size->get_int64() < 0) {
                Bad("\"" + address + "\" is remote without a \"Size\" of 0 or more bytes");
            }
            entry.Size = size->get_int64();
        }
        // The parser keeps the last of any duplicate keys, so each address arrives here once.
        index.Assets.emplace(address, std::move(entry));
    }
    // Labels may be left out, but if present they must be an object; "Assets" is required.
    if (top.contains("Labels")) {
        for (const auto& [key, value] : ObjectAt(top, "Labels")) {
            const std::string label(key);
            if (!value.is_array()) Bad("label \"" + label + "\" is not a list");
            std::vector<std::string> addresses;
            // Order and repeats are kept, and an address missing from the assets is not refused
            // here; it fails when the label is used for a size query or a download.
            for (const auto& address : value.get_array()) {
                if (!address.is_string()) Bad("label \"" + label + "\" lists something that is not a text");
                addresses.emplace_back(address.get_string());
            }
            index.Labels.emplace(label, std::move(addresses));
        }
    }
    return index;
}

}  // namespace assets::detail
