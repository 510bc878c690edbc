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

// One row of a sheet, with its cells in the sheet's column order. A second row can be built over
// the same place (same sheet, same row number) with other cells.
class SheetRow {
public:
    SheetRow(std::shared_ptr<const Sheet> sheet, std::int32_t rowIndex, std::vector<std::string> cells);

    const std::shared_ptr<const Sheet>& SheetOf() const { return sheet_; }
    // Position among the sheet's rows, from 0.
    std::int32_t RowIndex() const { return rowIndex_; }
    int IndexOf(std::string_view column) const { return sheet_->IndexOf(column); }

    // Required cell: throws RowParseException, naming the place, when the column is missing or
    // the cell is empty.
    const std::string& ParseCell(std::string_view column) const;
    // The cell, or `fallback` when the column is missing or the cell is empty.
    std::string ParseCellOptional(std::string_view column, std::string_view fallback) const;
    // True for a missing column too.
    bool IsEmptyCell(std::string_view column) const;

    const std::vector<std::string>& Cells() const { return cells_; }
    // Short lists are padded with empty cells to the sheet's width.
    void ReplaceCells(std::vector<std::string> cells);
    // Sets one cell; ignored when the sheet has no such column.
    void SetCell(std::string_view column, std::string value);

    // "<sheet> row <n>: <message>", n from 1.
    std::string Describe(std::string_view message) const;

private:
    std::shared_ptr<const Sheet> sheet_;
    std::int32_t rowIndex_;
    std::vector<std::string> cells_;
};

}  // namespace scenario
