#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenario/data/Sheet.h"

namespace scenario {

// A declared scenario parameter. A Count above 0 declares a table: entries "Name[1].Field" to
// "Name[Count].Field" for a label "Name.Field". Chapters are downloaded content, so a Count above
// MaxCount (far above any sheet's table) is a malformed row: each entry costs memory at boot.
struct ParameterDeclaration {
    static constexpr int MaxCount = 4096;

    std::string Label;
    std::string Type;  // "String", "Int" or "Bool"
    std::string Value;
    int Count = 0;
};

// One exported chapter: its sheets of command rows and the parameters it declares. Made from a
// chapter file (see docs/scenario-sheets.md; lines end in LF, CRLF or CR alike); rows are checked
// when the engine boots, not here.
struct ChapterData {
    struct SheetData {
        std::shared_ptr<const Sheet> Header;
        std::vector<SheetRow> Rows;
    };

    std::string Name;
    std::vector<SheetData> Sheets;
    std::vector<ParameterDeclaration> Parameters;

    // Whether the text is a chapter file at all (its first line starts "#Chapter").
    static bool IsChapterText(std::string_view text);
    // Throws lang::FormatException, naming the line, for a chapter file that is not well formed.
    static ChapterData Parse(std::string_view text);
};

// The scenario data the engine boots from: chapters in the order added.
class ImportedScenarios {
public:
    void AddChapter(std::shared_ptr<const ChapterData> chapter) {
        if (chapter) chapters_.push_back(std::move(chapter));
    }
    const std::vector<std::shared_ptr<const ChapterData>>& Chapters() const { return chapters_; }

private:
    std::vector<std::shared_ptr<const ChapterData>> chapters_;
};

}  // namespace scenario
