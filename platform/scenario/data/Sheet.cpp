/*
 * Looks up a row's cells by column name and replaces them without disturbing other rows. A row is
 * a range in a shared, constant CellStore, and lookups go from column name to index to view, with
 * a missing column or a short row giving an empty view. Changing a row builds a fresh store and
 * points only that row at it, so copies made earlier keep their old cells.
 */
#include "platform/scenario/data/Sheet.h"

#include <algorithm>

namespace scenario {

// When two columns share a name, the first one is found.
int Sheet::IndexOf(std::string_view column) const {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

std::shared_ptr<const CellStore> CellStore::Of(const std::vector<std::string_view>& cells) {
    auto store = std::make_shared<CellStore>();
    std::size_t size = 0;
    for (std::string_view cell : cells) size += cell.size();
    // The views are taken once the text is whole, so no growth moves it under them.
    store->Text.reserve(size);
    for (std::string_view cell : cells) store->Text += cell;
    store->Cells.reserve(cells.size());
    std::size_t at = 0;
    for (std::string_view cell : cells) {
        // Offsets rebuild the cell borders in the joined text: "ab", "" and "c" become views at 0,
        // 2 and 2 with sizes 2, 0 and 1.
        store->Cells.emplace_back(store->Text.data() + at, cell.size());
        at += cell.size();
    }
    return store;
}

SheetRow::SheetRow(std::shared_ptr<const Sheet> sheet, std::int32_t rowIndex, std::vector<std::string> cells)
    : sheet_(std::move(sheet)), rowIndex_(rowIndex) {
    ReplaceCells(std::move(cells));
}

SheetRow::SheetRow(std::shared_ptr<const Sheet> sheet, std::int32_t rowIndex, std::shared_ptr<const CellStore> store,
                   std::uint32_t first, std::uint32_t count)
    : sheet_(std::move(sheet)), store_(std::move(store)), first_(first), count_(count), rowIndex_(rowIndex) {}

// The column is tested before the cell so that the message can tell a missing column from an empty
// cell.
std::string SheetRow::ParseCell(std::string_view column) const {
    const int index = IndexOf(column);
    if (index < 0) throw RowParseException(Describe("the sheet has no column " + std::string(column)));
    const std::string_view cell = CellOf(index);
    if (cell.empty()) throw RowParseException(Describe("the cell " + std::string(column) + " is empty"));
    return std::string(cell);
}

std::string SheetRow::ParseCellOptional(std::string_view column, std::string_view fallback) const {
    const std::string_view cell = CellView(column);
    return std::string(cell.empty() ? fallback : cell);
}

std::string_view SheetRow::CellView(std::string_view column) const { return CellOf(IndexOf(column)); }

bool SheetRow::IsEmptyCell(std::string_view column) const { return CellView(column).empty(); }

// Two cells under a header of four count as 4, while a row longer than its header keeps its extra
// cells.
std::size_t SheetRow::CellCount() const { return std::max<std::size_t>(count_, sheet_->Columns().size()); }

std::vector<std::string> SheetRow::Cells() const {
    std::vector<std::string> cells(CellCount());
    for (std::size_t i = 0; i < count_; ++i) cells[i] = std::string(CellAt(i));
    return cells;
}

void SheetRow::ReplaceCells(std::vector<std::string> cells) {
    // These views point into the parameter, which outlives the copy made by CellStore::Of.
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    store_ = CellStore::Of(views);
    first_ = 0;
    count_ = static_cast<std::uint32_t>(views.size());
}

void SheetRow::SetCell(std::string_view column, std::string value) {
    const int index = IndexOf(column);
    if (index < 0) return;
    // Sized to the full width, so a column beyond a short row's last cell can be set; the gap is
    // filled with empty cells.
    std::vector<std::string_view> views(CellCount());
    for (std::size_t i = 0; i < count_; ++i) views[i] = CellAt(i);
    views[static_cast<std::size_t>(index)] = value;
    // The views still refer to the old store and to value. Both must live until Of has copied
    // them, and only then is the old store released.
    store_ = CellStore::Of(views);
    first_ = 0;
    count_ = static_cast<std::uint32_t>(views.size());
}

std::string SheetRow::Describe(std::string_view message) const {
    return sheet_->Name() + " row " + std::to_string(rowIndex_ + 1) + ": " + std::string(message);
}

}  // namespace scenario
