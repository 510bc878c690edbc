#include "framework/presentation/sound/config/SaveData.h"

#include <charconv>
#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Audio::Config {

namespace {

using Json::JsonNode;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kObject = "Dictionary<String,Object>";

// The shortest text that reads back as the same float, with a point for whole numbers (1.0).
std::string Number(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    std::string written(text, error == std::errc() ? end : text);
    if (written.find_first_of(".eEn") == std::string::npos) written += ".0";
    return written;
}

std::string Flag(bool value) { return value ? "true" : "false"; }

std::string Wrapped(const std::string& value) { return "{\"value\":" + value + "}"; }

std::string Channel(const AudioConfig& config) {
    return "{\"Enable\":" + Wrapped(Flag(config.Enable.Value())) +
           ",\"Volume\":" + Wrapped(Number(config.Volume.Value())) + "}";
}

// The member `key` of an object node when it is there and not null; raises for a non-object.
JsonNode Member(const JsonNode& object, std::string_view key, std::string_view path) {
    if (object.TypeName() != kObject) throw lang::FormatException(std::string(path) + " is not an object");
    return object[key];
}

// The wrapped value of a reactive property, or nothing when the key or its "value" is absent.
JsonNode WrappedValue(const JsonNode& parent, std::string_view key, std::string_view path) {
    const JsonNode wrapper = Member(parent, key, path);
    if (wrapper.IsNull()) return JsonNode();
    return Member(wrapper, "value", std::string(path) + "/" + std::string(key));
}

void ReadFlag(const JsonNode& parent, std::string_view key, std::string_view path,
              rx::ReactiveProperty<bool>& target) {
    const JsonNode value = WrappedValue(parent, key, path);
    if (value.IsNull()) return;
    if (value.TypeName() != "Boolean")
        throw lang::FormatException(std::string(path) + "/" + std::string(key) + " is not true or false");
    target.SetValue(value.Get<bool>());
}

void ReadVolume(const JsonNode& parent, std::string_view path, rx::ReactiveProperty<float>& target) {
    const JsonNode value = WrappedValue(parent, "Volume", path);
    if (value.IsNull()) return;
    if (value.TypeName() == "Double")
        target.SetValue(static_cast<float>(value.Get<double>()));
    else if (value.TypeName() == "Int64")
        target.SetValue(static_cast<float>(value.Get<std::int64_t>()));
    else
        throw lang::FormatException(std::string(path) + "/Volume is not a number");
}

void ReadChannel(const JsonNode& root, std::string_view key, AudioConfig& config) {
    const JsonNode channel = Member(root, key, "the settings");
    if (channel.IsNull()) return;
    ReadFlag(channel, "Enable", key, config.Enable);
    ReadVolume(channel, key, config.Volume);
}

}  // namespace

std::string SaveData::ToJson() const {
    return "{\"Se\":" + Channel(Se) + ",\"Bgm\":" + Channel(Bgm) +
           ",\"IsVibrationOn\":" + Wrapped(Flag(IsVibrationOn.Value())) + "}";
}

std::unique_ptr<SaveData> SaveData::FromJson(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const JsonNode root = JsonNode::Parse(text);
    if (root.TypeName() != kObject) throw lang::FormatException("the settings are not a JSON object");
    auto data = std::make_unique<SaveData>();
    ReadChannel(root, "Se", data->Se);
    ReadChannel(root, "Bgm", data->Bgm);
    ReadFlag(root, "IsVibrationOn", "the settings", data->IsVibrationOn);
    return data;
}

}  // namespace Dravo::Audio::Config
