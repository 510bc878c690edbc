#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterTables.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// The game's static catalogue: the 40 master tables (MasterTables.h), read once per start from the
// master answer and never changed afterwards. A table is a list of rows in the order of the
// document's array; an absent table (nullopt) is one that was not read because the reading stopped
// before it.
class MasterData {
public:
    template <typename Row>
    using Table = std::optional<std::vector<Row>>;

    // Every table absent.
    MasterData() = default;
    // Reads the 40 tables in their fixed order from the answer's root object; other members of the
    // root are ignored. Never throws. A missing or null table key gives an empty table; a table key
    // holding a scalar is logged and gives an empty table too; an object gives one row per member.
    // A root that is not an object logs one line and leaves every table absent.
    explicit MasterData(const Dravo::Json::JsonNode& jsonNode);

    // Empty when every table came as a list; otherwise why the first that did not ("master table
    // Items is missing", "... is null", "... is not a list: String"), or that the document could
    // not be read; "never read" for the default master. A master with a defect is refused whole
    // where an answer brings it: a client must not go on with a master that has lost a table.
    const std::string& Defect() const { return defect_; }

#define QX_MASTER_TABLE_PROPERTY(key, Property, Row) \
    const Table<Row>& Property() const { return table##Property##_; }
    QX_MASTER_TABLES(QX_MASTER_TABLE_PROPERTY)
#undef QX_MASTER_TABLE_PROPERTY

    // The first row of Staffs with this id in table order, or null. Every staff row of a list
    // asks for its master row on each rebuild, so the master keeps an index of the table, made on
    // the first ask (the tables never change once read).
    const Staff* StaffById(std::int32_t id) const;

    // visit(document key, property name, table) for every table, in reading order.
    template <typename Visit>
    void ForEachTable(Visit&& visit) const {
#define QX_MASTER_TABLE_VISIT(key, Property, Row) \
    visit(std::string_view(key), std::string_view(#Property), table##Property##_);
        QX_MASTER_TABLES(QX_MASTER_TABLE_VISIT)
#undef QX_MASTER_TABLE_VISIT
    }

private:
    std::string defect_ = "never read";
    // The rows' texts until each is first read; before the tables, so it outlives their rows.
    MasterTextStore texts_;
    // (id, row) sorted by id, the first row of each id only; absent until StaffById first runs.
    mutable std::optional<std::vector<std::pair<std::int32_t, std::uint32_t>>> staffIndex_;
#define QX_MASTER_TABLE_MEMBER(key, Property, Row) Table<Row> table##Property##_;
    QX_MASTER_TABLES(QX_MASTER_TABLE_MEMBER)
#undef QX_MASTER_TABLE_MEMBER
};

}  // namespace Selvora::VxModule::Database
