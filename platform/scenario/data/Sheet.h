#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/Exceptions.h"

namespace scenario {

// One sheet of a chapter: its name and its header row of column names.
class Sheet {
public:
    Sheet(std::string name, std::vector<std::string> columns) : name_(std::move(name)), columns_(std::move(columns)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& Columns() const { return columns_; }
    // -1 when the sheet has no such column.
    int IndexOf(std::string_view column) const;

private:
    std::string name_;
    std::vector<std::string> columns_;
};

// A row of a sheet was not what its command needs; the parser logs it with the place and skips
// the row.
class RowParseException : public lang::FormatException {
public:
    using lang::FormatException::FormatException;
};

// The cells of many rows: one text and views into it. A chapter's rows share one store, so a row
// and its copies (each command keeps one) cost no allocation; a store is never changed once a row
// holds it, and a row given new cells gets a store of its own.
struct CellStore {
    std::string Text;
    std::vector<std::string_view> Cells;

    // A store owning copies of the cells, in order.
    static std::shared_ptr<const CellStore> Of(const std::vector<std::string_view>& cells);
};

// One row of a sheet, with its cells in the sheet's column order. A second row can be built over
// the same place (same sheet, same row number) with other cells.
class SheetRow {
public:
    SheetRow(std::shared_ptr<const Sheet> sheet, std::int32_t rowIndex, std::vector<std::string> cells);
    // The cells store->Cells[first, first + count).
    SheetRow(std::shared_ptr<const Sheet> sheet, std::int32_t rowIndex, std::shared_ptr<const CellStore> store,
             std::uint32_t first, std::uint32_t count);

    const std::shared_ptr<const Sheet>& SheetOf() const { return sheet_; }
    // Position among the sheet's rows, from 0.
    std::int32_t RowIndex() const { return rowIndex_; }
    int IndexOf(std::string_view column) const { return sheet_->IndexOf(column); }

    // Required cell: throws RowParseException, naming the place, when the column is missing or
    // the cell is empty.
    std::string ParseCell(std::string_view column) const;
    // The cell, or `fallback` when the column is missing or the cell is empty.
    std::string ParseCellOptional(std::string_view column, std::string_view fallback) const;
    // The cell without a copy, valid while the row lives unchanged; empty for a missing column.
    std::string_view CellView(std::string_view column) const;
    // True for a missing column too.
    bool IsEmptyCell(std::string_view column) const;

    // At least the sheet's width: short rows read as padded with empty cells.
    std::vector<std::string> Cells() const;
    std::size_t CellCount() const;
    // Empty past the row's cells.
    std::string_view CellAt(std::size_t index) const {
        return index < count_ ? store_->Cells[first_ + index] : std::string_view();
    }
    // Short lists are padded with empty cells to the sheet's width.
    void ReplaceCells(std::vector<std::string> cells);
    // Sets one cell; ignored when the sheet has no such column.
    void SetCell(std::string_view column, std::string value);

    // "<sheet> row <n>: <message>", n from 1.
    std::string Describe(std::string_view message) const;

private:
    std::string_view CellOf(int index) const {
        return index < 0 ? std::string_view() : CellAt(static_cast<std::size_t>(index));
    }

    std::shared_ptr<const Sheet> sheet_;
    std::shared_ptr<const CellStore> store_;
    std::uint32_t first_ = 0;
    std::uint32_t count_ = 0;
    std::int32_t rowIndex_;
};

}  // namespace scenario
