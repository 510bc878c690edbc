#include "platform/scenario/data/ChapterData.h"

#include <charconv>

namespace scenario {

namespace {

// Cells are tab-separated; "\t", "\n" and "\\" inside a cell stand for tab, line break and
// backslash.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            cells.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            cells.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

bool AllEmpty(const std::vector<std::string>& cells) {
    for (const auto& cell : cells)
        if (!cell.empty()) return false;
    return true;
}

std::string At(const std::vector<std::string>& cells, std::size_t i) { return i < cells.size() ? cells[i] : ""; }

}  // namespace

bool ChapterData::IsChapterText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text.starts_with("#Chapter");
}

ChapterData ChapterData::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ChapterData chapter;
    enum class Section { None, Sheet, Params } section = Section::None;
    bool wantHeader = false;
    std::string sheetName;
    std::vector<std::string> paramColumns;
    int lineNumber = 0;
    const auto fail = [&lineNumber](const std::string& why) {
        throw lang::FormatException("chapter line " + std::to_string(lineNumber) + ": " + why);
    };

    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        if (end < text.size() && text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
        ++lineNumber;
        if (line.starts_with("//")) continue;
        std::vector<std::string> cells = SplitCells(line);
        if (AllEmpty(cells)) {
            if (end == text.size()) break;
            continue;
        }
        if (lineNumber == 1 || chapter.Name.empty()) {
            if (cells[0] != "#Chapter" || At(cells, 1).empty()) fail("a chapter file starts with #Chapter and its name");
            chapter.Name = cells[1];
            continue;
        }
        if (cells[0] == "#Sheet") {
            if (At(cells, 1).empty()) fail("#Sheet needs a name");
            section = Section::Sheet;
            sheetName = cells[1];
            wantHeader = true;
            continue;
        }
        if (cells[0] == "#Params") {
            section = Section::Params;
            wantHeader = true;
            continue;
        }
        switch (section) {
            case Section::None: fail("a row before the first #Sheet"); break;
            case Section::Sheet:
                if (wantHeader) {
                    chapter.Sheets.push_back({std::make_shared<const Sheet>(sheetName, std::move(cells)), {}});
                    wantHeader = false;
                } else {
                    SheetData& sheet = chapter.Sheets.back();
                    const auto index = static_cast<std::int32_t>(sheet.Rows.size());
                    sheet.Rows.emplace_back(sheet.Header, index, std::move(cells));
                }
                break;
            case Section::Params:
                if (wantHeader) {
                    paramColumns = std::move(cells);
                    wantHeader = false;
                } else {
                    const Sheet header("#Params", paramColumns);
                    const auto cell = [&](std::string_view column) {
                        const int i = header.IndexOf(column);
                        return i < 0 ? std::string() : At(cells, static_cast<std::size_t>(i));
                    };
                    ParameterDeclaration declaration{cell("Label"), cell("Type"), cell("Value"), 0};
                    if (declaration.Label.empty()) fail("a parameter needs a Label");
                    if (declaration.Type != "String" && declaration.Type != "Int" && declaration.Type != "Bool")
                        fail("the parameter " + declaration.Label + " has no type String, Int or Bool");
                    const std::string count = cell("Count");
                    if (!count.empty()) {
                        const auto [ptr, ec] =
                            std::from_chars(count.data(), count.data() + count.size(), declaration.Count);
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
        if (end == text.size()) break;
    }
    if (chapter.Name.empty()) fail("a chapter file starts with #Chapter and its name");
    return chapter;
}

}  // namespace scenario
