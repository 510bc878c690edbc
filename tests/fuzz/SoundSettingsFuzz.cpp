// The sound settings file into its record: any text either reads or raises lang::FormatException,
// and what a save writes of a record is JSON that reads back to the same record.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "framework/presentation/sound/config/SaveData.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Dravo::Audio::Config::SaveData;
constexpr const char* kReader = "SoundSettings";

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameRecord(const SaveData& a, const SaveData& b) {
    return a.Se.Enable.Value() == b.Se.Enable.Value() && SameBits(a.Se.Volume.Value(), b.Se.Volume.Value()) &&
           a.Bgm.Enable.Value() == b.Bgm.Enable.Value() && SameBits(a.Bgm.Volume.Value(), b.Bgm.Volume.Value()) &&
           a.IsVibrationOn.Value() == b.IsVibrationOn.Value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)qx::fuzz::QuietEngine();
    std::unique_ptr<SaveData> read;
    try {
        read = SaveData::FromJson(qx::fuzz::Text(data, size));
    } catch (const lang::FormatException&) {
        return 0;
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    QX_FUZZ_EXPECT(kReader, std::isfinite(read->Se.Volume.Value()) && std::isfinite(read->Bgm.Volume.Value()));
    try {
        // As Save writes it: the byte-order mark, then the record.
        const std::string saved = "\xEF\xBB\xBF" + read->ToJson();
        QX_FUZZ_EXPECT(kReader, Dravo::Json::JsonNode::Parse(saved.substr(3)).TypeName() ==
                                    "Dictionary<String,Object>");
        const auto again = SaveData::FromJson(saved);
        QX_FUZZ_EXPECT(kReader, SameRecord(*read, *again));
        QX_FUZZ_EXPECT(kReader, again->ToJson() == read->ToJson());
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
