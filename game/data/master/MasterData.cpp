#include "game/data/master/MasterData.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

namespace {

using Dravo::Json::JsonNode;

// A member that is neither a list nor an object: it counts nothing, yet enumerates as one absent
// node (an empty list or object enumerates as nothing).
bool IsScalar(const JsonNode& member) { return member.Count() == 0 && member.begin() != member.end(); }

// Why a table is no list, or nothing when it is one.
std::string DefectOf(const JsonNode& root, std::string_view key, const JsonNode& member) {
    const std::string_view kind = member.TypeName();
    if (kind == "List<Object>") return {};
    const std::string name(key);
    if (!root.ContainsKey(key)) return "master table " + name + " is missing";
    if (member.IsNull()) return "master table " + name + " is null";
    return "master table " + name + " is not a list: " + std::string(kind);
}

// Builds one table and stores it only once all of its rows are built, so a failure that escapes
// leaves it absent. The first table that is no list is kept as the master's defect.
template <typename Row>
void ReadTable(const JsonNode& root, std::string_view key, MasterData::Table<Row>& table, std::string& defect,
               MasterTextStore& texts) {
    const JsonNode member = root[key];
    if (defect.empty()) defect = DefectOf(root, key, member);
    std::vector<Row> rows;
    if (member.IsNull()) {
        // A table the server left out or sent as null has no rows; reading it as one absent row
        // would give an all-default row with id 0 that lookups by 0 then match.
    } else if (IsScalar(member)) {
        RecordReading::LogFailure("Master table " + std::string(key) + " is not a list; read as empty");
    } else {
        rows.reserve(static_cast<std::size_t>(member.Count()));
        for (JsonNode element : member) {
            if constexpr (std::is_constructible_v<Row, JsonNode&, MasterTextStore*>) {
                rows.emplace_back(element, &texts);
            } else {
                rows.emplace_back(element);
            }
        }
    }
    table = std::move(rows);
}

}  // namespace

MasterData::MasterData(const JsonNode& jsonNode) {
    defect_.clear();
    const bool completed = RecordReading::Run([&] {
#define QX_MASTER_TABLE_READ(key, Property, Row) ReadTable(jsonNode, key, table##Property##_, defect_, texts_);
        QX_MASTER_TABLES(QX_MASTER_TABLE_READ)
#undef QX_MASTER_TABLE_READ
    });
    if (!completed && defect_.empty()) defect_ = "the master document could not be read";
}

const Staff* MasterData::StaffById(std::int32_t id) const {
    if (!tableStaffs_) return nullptr;
    const std::vector<Staff>& rows = *tableStaffs_;
    if (!staffIndex_) {
        auto& index = staffIndex_.emplace();
        index.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) index.emplace_back(rows[i].ID(), static_cast<std::uint32_t>(i));
        // Stable, then the first of each id kept: a duplicate id finds the first in table order.
        std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        index.erase(std::unique(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                    index.end());
    }
    const auto at = std::lower_bound(staffIndex_->begin(), staffIndex_->end(), id,
                                     [](const auto& entry, std::int32_t wanted) { return entry.first < wanted; });
    return at != staffIndex_->end() && at->first == id ? &rows[at->second] : nullptr;
}

}  // namespace Selvora::VxModule::Database
