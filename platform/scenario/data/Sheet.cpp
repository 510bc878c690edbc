#include "platform/scenario/data/Sheet.h"

#include <algorithm>

namespace scenario {

int Sheet::IndexOf(std::string_view column) const {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

SheetRow::SheetRow(std::shared_ptr<const Sheet> sheet, std::int32_t rowIndex, std::vector<std::string> cells)
    : sheet_(std::move(sheet)), rowIndex_(rowIndex) {
    ReplaceCells(std::move(cells));
}

const std::string& SheetRow::ParseCell(std::string_view column) const {
    const int index = IndexOf(column);
    if (index < 0) throw RowParseException(Describe("the sheet has no column " + std::string(column)));
    const std::string& cell = cells_[static_cast<std::size_t>(index)];
    if (cell.empty()) throw RowParseException(Describe("the cell " + std::string(column) + " is empty"));
    return cell;
}

std::string SheetRow::ParseCellOptional(std::string_view column, std::string_view fallback) const {
    const int index = IndexOf(column);
    if (index < 0 || cells_[static_cast<std::size_t>(index)].empty()) return std::string(fallback);
    return cells_[static_cast<std::size_t>(index)];
}

bool SheetRow::IsEmptyCell(std::string_view column) const {
    const int index = IndexOf(column);
    return index < 0 || cells_[static_cast<std::size_t>(index)].empty();
}

void SheetRow::ReplaceCells(std::vector<std::string> cells) {
    cells_ = std::move(cells);
    if (cells_.size() < sheet_->Columns().size()) cells_.resize(sheet_->Columns().size());
}

void SheetRow::SetCell(std::string_view column, std::string value) {
    const int index = IndexOf(column);
    if (index >= 0) cells_[static_cast<std::size_t>(index)] = std::move(value);
}

std::string SheetRow::Describe(std::string_view message) const {
    return sheet_->Name() + " row " + std::to_string(rowIndex_ + 1) + ": " + std::string(message);
}

}  // namespace scenario
