/*
 * Turns the raw bytes of asset files into engine objects, throwing FormatException as soon as a
 * check fails, so no partly built asset is returned. Texts are wrapped as they are; for images and
 * sounds only the header fields are read, through the two byte-order helpers, after bounds checks
 * made by the caller. Object files go through two stages: JSON is first checked and copied into a
 * tree of nodes, and that tree is later replayed into game objects each time the template's
 * callable runs. Nothing is shared between calls.
 */
#include "platform/assets/detail/AssetDecoder.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"

namespace assets::detail {
namespace {

// Does no bounds check: the caller must ensure that at + 4 is within the bytes. The cast to an
// unsigned byte stops values from 0x80 up being sign-extended. Bytes 00 00 01 00 give 256.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// The width must be 1 to 4 and the range inside the bytes. The first byte is the lowest: 44 AC 00
// 00 gives 0xAC44, which is 44100.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return v;
}

// A checked copy of the JSON tree, so building objects later needs neither the parsed document nor
// any further format checks.
struct Node {
    std::string Name;
    std::vector<Node> Children;
};

Node ReadNode(const boost::json::value& value, int depth) {
    // Accepts depths 0 (the top node) to 32, which bounds the recursion here and in Build.
    if (depth > 32) throw lang::FormatException("object: nested too deeply");
    if (!value.is_object()) throw lang::FormatException("object: a node is not a JSON object");
    const auto& fields = value.get_object();
    Node node;
    // Both fields are optional: without "Name" the name stays empty, without "Children" the node
    // is a leaf.
    if (const auto* name = fields.if_contains("Name")) {
        if (!name->is_string()) throw lang::FormatException("object: \"Name\" is not a text");
        node.Name = std::string(name->get_string());
    }
    if (const auto* children = fields.if_contains("Children")) {
        if (!children->is_array()) throw lang::FormatException("object: \"Children\" is not a list");
        for (const auto& child : children->get_array()) node.Children.push_back(ReadNode(child, depth + 1));
    }
    return node;
}

void Build(const std::vector<Node>& children, engine::GameObject& parent) {
    for (const Node& child : children) {
        // The parent has to exist before its children, since each object is created under its
        // parent's transform. Siblings are made in file order.
        engine::GameObject& made = engine::GameObject::Create(child.Name, &parent.transform());
        Build(child.Children, made);
    }
}

}  // namespace

std::shared_ptr<const engine::TextAsset> AssetDecoder::Text(std::string name, std::string bytes) {
    return std::make_shared<const engine::TextAsset>(engine::TextAsset{std::move(name), std::move(bytes)});
}

std::shared_ptr<const ui::Texture> AssetDecoder::Texture(std::string name, std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
    // 24 bytes cover the signature (8), the chunk length (4), the chunk type (4), the width (4)
    // and the height (4). The size test comes first because the later tests and the reads at 16
    // and 20 rely on it.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        throw lang::FormatException("texture: not a PNG image");
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    // The texture takes signed 32-bit sizes, so a larger value would turn negative in the casts
    // below.
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    if (width == 0 || height == 0 || width > kMax || height > kMax) {
        throw lang::FormatException("texture: the PNG image has no usable size");
    }
    return std::make_shared<const ui::Texture>(std::move(name), static_cast<std::int32_t>(width),
                                               static_cast<std::int32_t>(height));
}

std::shared_ptr<const engine::AudioClip> AssetDecoder::AudioClip(std::string name, std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        throw lang::FormatException("audio clip: not a WAVE sound");
    }
    // Kept outside the loop because the format and the data sit in different chunks, met on
    // different passes.
    std::uint32_t channels = 0, frequency = 0, byteRate = 0, blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees that body is at most the total size, so this subtraction
        // cannot wrap.
        if (size > bytes.size() - body) throw lang::FormatException("audio clip: a chunk runs past the end");
        if (id == "fmt ") {
            if (size < 16) throw lang::FormatException("audio clip: the format chunk is too short");
            channels = LittleEndian(bytes, body + 2, 2);
            frequency = LittleEndian(bytes, body + 4, 4);
            byteRate = LittleEndian(bytes, body + 8, 4);
            blockAlign = LittleEndian(bytes, body + 12, 2);
            haveFormat = true;
        } else if (id == "data") {
            // The data chunk ends the search, so the format must have come earlier. A zero
            // byteRate would also break the division below.
            if (!haveFormat || channels == 0 || byteRate == 0 || blockAlign == 0 ||
                frequency > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
                throw lang::FormatException("audio clip: no usable format before the data");
            }
            // Bytes divided by bytes per second: 176400 bytes at 88200 give 2 seconds.
            const float length = static_cast<float>(static_cast<double>(size) / byteRate);
            return std::make_shared<const engine::AudioClip>(std::move(name), length,
                                                             static_cast<std::int32_t>(channels),
                                                             static_cast<std::int32_t>(frequency));
        }
        // A chunk at 12 with 5 bytes of body puts the next one at 20 + 5 + 1 = 26. Unknown chunks
        // are skipped this way too.
        at = body + static_cast<std::size_t>(size) + (size % 2);  // chunks are padded to even sizes
    }
    throw lang::FormatException("audio clip: no data chunk");
}

std::shared_ptr<const engine::Template> AssetDecoder::Object(std::string address, std::string_view bytes) {
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(bytes, error);
    if (error) throw lang::FormatException("object: not JSON");
    Node top = ReadNode(root, 0);
    // The callable outlives this function, so it holds the nodes through a shared pointer; its
    // copies share one unchanging list.
    auto children = std::make_shared<const std::vector<Node>>(std::move(top.Children));
    return std::make_shared<const engine::Template>(
        std::move(address), [children](engine::GameObject& instanceRoot) { Build(*children, instanceRoot); });
}

}  // namespace assets::detail
