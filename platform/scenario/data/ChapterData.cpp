/*
 * Turns the text of a chapter file into sheets of rows and parameter declarations in one pass over
 * its lines. Each line is split and unescaped inside a single shared copy of the text, then
 * handled according to the section opened by the latest #Sheet or #Params line, whose first
 * following row gives the column names. Sheet rows keep an index range into the shared cell list,
 * while names, headers and parameters are copied out and their views dropped. The first malformed
 * line ends the parse with an exception.
 */
#include "platform/scenario/data/ChapterData.h"

#include <charconv>
#include <span>

namespace scenario {

namespace {

// Cells are tab-separated; "\t", "\n" and "\\" inside a cell stand for tab, line break and
// backslash. The line is unescaped where it lies (a cell never grows), and its cells are appended
// to `cells` as views into it.
void SplitCells(char* line, std::size_t size, std::vector<std::string_view>& cells) {
    // The write position never passes the read position, so unescaping cannot overwrite unread
    // input. The four characters a\tb become three, and the next cell starts right behind them.
    char* out = line;
    const char* cell = out;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = line[i];
        // Only a real tab separates cells. An escaped one is consumed together with its backslash
        // below, so it stays inside its cell.
        if (c == '\t') {
            cells.emplace_back(cell, static_cast<std::size_t>(out - cell));
            cell = out;
        } else if (c == '\\' && i + 1 < size) {
            // An unknown escape keeps just the character after the backslash, and a lone backslash
            // at the end of the line stays as it is.
            const char next = line[++i];
            *out++ = next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            *out++ = c;
        }
    }
    // The last cell has no tab behind it. Even an empty line therefore yields one empty cell,
    // which is why the parser can read cells[0] without a size test.
    cells.emplace_back(cell, static_cast<std::size_t>(out - cell));
}

bool AllEmpty(std::span<const std::string_view> cells) {
    for (const auto& cell : cells)
        if (!cell.empty()) return false;
    return true;
}

std::string_view At(std::span<const std::string_view> cells, std::size_t i) {
    return i < cells.size() ? cells[i] : std::string_view();
}

// Stops at either kind of break; the caller joins CR and LF into one.
std::size_t LineEnd(std::string_view text, std::size_t begin) {
    for (std::size_t i = begin; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return text.size();
}

}  // namespace

bool ChapterData::IsChapterText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text.starts_with("#Chapter");
}

ChapterData ChapterData::Parse(std::string_view source) {
    // A UTF-8 byte order mark would otherwise hide the #Chapter at the start.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    ChapterData chapter;
    // Every row's cells are views into one copy of the chapter's text.
    auto store = std::make_shared<CellStore>();
    // From here on the text must not grow or be reassigned, since the cell views point into its
    // bytes.
    store->Text = std::string(source);
    char* const bytes = store->Text.data();
    const std::string_view text = store->Text;
    std::vector<std::string_view>& allCells = store->Cells;
    enum class Section { None, Sheet, Params } section = Section::None;
    bool wantHeader = false;
    std::string sheetName;
    std::vector<std::string> paramColumns;
    int lineNumber = 0;
    const auto fail = [&lineNumber](const std::string& why) {
        throw lang::FormatException("chapter line " + std::to_string(lineNumber) + ": " + why);
    };
    const auto copies = [](std::span<const std::string_view> cells) {
        return std::vector<std::string>(cells.begin(), cells.end());
    };

    std::size_t begin = 0;
    // The last line ends at text.size(), which moves begin to size + 1, so the loop also ends when
    // a comment line skips the break at the bottom. Empty text still gets one pass and then fails
    // for want of a name.
    while (begin <= text.size()) {
        const std::size_t end = LineEnd(text, begin);
        const std::size_t lineBegin = begin;
        begin = end + 1;
        // For "a\r\nb" the line ends at 1, begin becomes 2 and then 3, so CRLF counts as one line.
        // This must precede SplitCells, which may write line breaks into the part already passed.
        if (end < text.size() && text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
        ++lineNumber;
        if (text.substr(lineBegin, end - lineBegin).starts_with("//")) continue;
        // Kept as an index because the cell list may reallocate as later lines are added. The span
        // below is used only until the next line is split.
        const std::size_t first = allCells.size();
        SplitCells(bytes + lineBegin, end - lineBegin, allCells);
        const std::span<const std::string_view> cells(allCells.data() + first, allCells.size() - first);
        // Only a sheet's rows keep their cells in the store.
        bool kept = false;
        if (AllEmpty(cells)) {
            allCells.resize(first);
            if (end == text.size()) break;
            continue;
        }
        // Blank and comment lines may come first, but the first line with content has to name the
        // chapter.
        if (lineNumber == 1 || chapter.Name.empty()) {
            if (cells[0] != "#Chapter" || At(cells, 1).empty()) fail("a chapter file starts with #Chapter and its name");
            chapter.Name = std::string(cells[1]);
            allCells.resize(first);
            continue;
        }
        if (cells[0] == "#Sheet") {
            if (At(cells, 1).empty()) fail("#Sheet needs a name");
            section = Section::Sheet;
            sheetName = std::string(cells[1]);
            // The sheet is added only when its header row arrives, so a #Sheet line without one
            // leaves no sheet behind.
            wantHeader = true;
            allCells.resize(first);
            continue;
        }
        if (cells[0] == "#Params") {
            section = Section::Params;
            wantHeader = true;
            allCells.resize(first);
            continue;
        }
        switch (section) {
            case Section::None: fail("a row before the first #Sheet"); break;
            case Section::Sheet:
                if (wantHeader) {
                    chapter.Sheets.push_back({std::make_shared<const Sheet>(sheetName, copies(cells)), {}});
                    wantHeader = false;
                } else {
                    SheetData& sheet = chapter.Sheets.back();
                    // Counts data rows only: blank lines, comments and the header are left out.
                    // The third data row gets index 2 and is described as row 3.
                    const auto index = static_cast<std::int32_t>(sheet.Rows.size());
                    sheet.Rows.emplace_back(sheet.Header, index, store, static_cast<std::uint32_t>(first),
                                            static_cast<std::uint32_t>(cells.size()));
                    kept = true;
                }
                break;
            case Section::Params:
                if (wantHeader) {
                    paramColumns = copies(cells);
                    wantHeader = false;
                } else {
                    const Sheet header("#Params", paramColumns);
                    const auto cell = [&](std::string_view column) {
                        // A missing column reads as empty, just as a short row does, so the order
                        // of the columns is free and Count may be absent.
                        const int i = header.IndexOf(column);
                        return i < 0 ? std::string() : std::string(At(cells, static_cast<std::size_t>(i)));
                    };
                    ParameterDeclaration declaration{cell("Label"), cell("Type"), cell("Value"), 0};
                    if (declaration.Label.empty()) fail("a parameter needs a Label");
                    if (declaration.Type != "String" && declaration.Type != "Int" && declaration.Type != "Bool")
                        fail("the parameter " + declaration.Label + " has no type String, Int or Bool");
                    const std::string count = cell("Count");
                    // An empty Count leaves 0, a single parameter and no table.
                    if (!count.empty()) {
                        const auto [ptr, ec] =
                            std::from_chars(count.data(), count.data() + count.size(), declaration.Count);
                        // The end pointer catches trailing text: "12a" stops at the a and is
                        // refused. "-1" parses but fails the range test.
                        if (ec != std::errc() || ptr != count.data() + count.size() || declaration.Count < 0)
                            fail("the Count of " + declaration.Label + " is not a whole number from 0");
                        if (declaration.Count > ParameterDeclaration::MaxCount)
                            fail("the Count of " + declaration.Label + " is above " +
                                 std::to_string(ParameterDeclaration::MaxCount));
                    }
                    chapter.Parameters.push_back(std::move(declaration));
                }
                break;
        }
        // Drops the views of header and parameter rows, whose content has been copied by now.
        if (!kept) allCells.resize(first);
        if (end == text.size()) break;
    }
    if (chapter.Name.empty()) fail("a chapter file starts with #Chapter and its name");
    // Moves the views but not the text they point to; rows find their cells by index, so they stay
    // valid.
    allCells.shrink_to_fit();
    return chapter;
}

}  // namespace scenario
