#include "framework/presentation/sound/config/SaveData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/json/JsonNode.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Audio::Config {

namespace {

using Json::JsonNode;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kObject = "Dictionary<String,Object>";

// The shortest text that reads back as the same float, with a point for whole numbers (1.0). A
// value that is not finite (set by a caller; the reader refuses one) is written as the default,
// which is what reading it would give: the file stays JSON.
std::string Number(float value) {
    if (!std::isfinite(value)) value = 1.0f;
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    std::string written(text, error == std::errc() ? end : text);
    if (written.find_first_of(".eE") == std::string::npos) written += ".0";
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
    double volume = 0;
    if (value.TypeName() == "Double")
        volume = value.Get<double>();
    else if (value.TypeName() == "Int64")
        volume = static_cast<double>(value.Get<std::int64_t>());
    else
        throw lang::FormatException(std::string(path) + "/Volume is not a number");
    // A volume a float cannot hold would become infinity, and the next save would write no JSON.
    // Up to half a step past the largest float, rounding still gives the largest (which is how
    // the largest float is written: 3.4028235e+38).
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kRoundsToLargest = kLargest + 0x1p103;
    if (!(std::fabs(volume) < kRoundsToLargest)) {
        engine::Debug::LogError("SoundSetting: " + std::string(path) +
                                "/Volume is beyond the range of a volume; the channel keeps its default");
        return;
    }
    target.SetValue(static_cast<float>(std::clamp(volume, -kLargest, kLargest)));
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
