/*
 * Converts the sample records to JSON text and back. Writing builds the whole object in memory and
 * serializes it; reading parses the text, then copies over the fields whose key and type both
 * match. The key strings are the stored format: those in Write and Read must stay equal, and
 * renaming one makes data already stored under the old key be ignored.
 */
#include "devtools/samples/hook/RecordJson.h"

#include "platform/lang/Exceptions.h"

namespace Tutorial::Step3_Hook::Hook::RecordJson {

namespace json = boost::json;

namespace {

// The error_code overload keeps Boost from throwing its own exception, so callers meet a single
// type. Valid JSON of another kind, such as [1] or 5, is refused as well.
json::object Parse(std::string_view text) {
    boost::system::error_code error;
    json::value value = json::parse(text, error);
    if (error || !value.is_object()) throw lang::FormatException("the stored record is not a JSON object");
    return std::move(value.as_object());
}

// A missing key or a value of another type leaves the target as it was; the two helpers below
// follow the same rule.
void ReadText(const json::object& from, std::string_view key, std::string& into) {
    if (const json::value* value = from.if_contains(key); value && value->is_string())
        into = std::string(value->as_string());
}
// Boost.JSON stores 7 as int64 but 7.0 as a double, so "Score": 7.0 is passed over, as is the
// quoted "7".
void ReadInt(const json::object& from, std::string_view key, int& into) {
    if (const json::value* value = from.if_contains(key); value && value->is_int64())
        into = static_cast<int>(value->as_int64());
}
void ReadFlag(const json::object& from, std::string_view key, bool& into) {
    if (const json::value* value = from.if_contains(key); value && value->is_bool()) into = value->as_bool();
}

}  // namespace

std::string Write(const StageData& data) {
    const Stage& stage = data.LastSelectedStage;
    json::array scores;
    // Entries go out in list order, and Read appends them in the same order, so a round trip keeps
    // the sorting.
    for (const ScoreData& entry : data.ScoreDatas) scores.push_back(json::object{{"StagePath", entry.StagePath}, {"Score", entry.Score}});
    return json::serialize(json::object{
        {"LastSelectedStage", json::object{{"_id", stage.Id},
                                           {"_text", stage.Text},
                                           {"_cutCount", stage.CutCount},
                                           {"_iconPath", stage.IconPath},
                                           {"_stagePath", stage.StagePath},
                                           {"_isEnable", stage.IsEnable}}},
        {"ScoreDatas", std::move(scores)}});
}

std::string Write(const UserData& data) { return json::serialize(json::object{{"Orb", data.Orb}}); }

void Read(std::string_view text, StageData& data) {
    // Parsing comes before any field is touched, so a text that is refused leaves data unchanged.
    const json::object root = Parse(text);
    if (const json::value* stage = root.if_contains("LastSelectedStage"); stage && stage->is_object()) {
        const json::object& fields = stage->as_object();
        Stage& into = data.LastSelectedStage;
        ReadText(fields, "_id", into.Id);
        ReadText(fields, "_text", into.Text);
        ReadInt(fields, "_cutCount", into.CutCount);
        ReadText(fields, "_iconPath", into.IconPath);
        ReadText(fields, "_stagePath", into.StagePath);
        ReadFlag(fields, "_isEnable", into.IsEnable);
    }
    if (const json::value* scores = root.if_contains("ScoreDatas"); scores && scores->is_array()) {
        // The stored list replaces the held one rather than merging with it: an empty array
        // empties the list, while an absent key keeps it.
        data.ScoreDatas.clear();
        for (const json::value& entry : scores->as_array()) {
            // Entries that are not objects are dropped. An object lacking a field is kept with
            // that field's default, so {"StagePath": "a"} becomes a score of 0 for "a".
            if (!entry.is_object()) continue;
            ScoreData score;
            ReadText(entry.as_object(), "StagePath", score.StagePath);
            ReadInt(entry.as_object(), "Score", score.Score);
            data.ScoreDatas.push_back(std::move(score));
        }
    }
}

// The parsed object is a temporary that lives until the whole call ends, long enough for ReadInt's
// reference to it.
void Read(std::string_view text, UserData& data) { ReadInt(Parse(text), "Orb", data.Orb); }

}  // namespace Tutorial::Step3_Hook::Hook::RecordJson
