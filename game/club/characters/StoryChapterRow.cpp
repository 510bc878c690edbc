/*
 * Fills a chapter row's number and title each time its chapter property delivers a chapter, from
 * Start until the row ends.
 */
#include "game/club/characters/StoryChapterRow.h"

#include <string>

#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

void StoryChapterRow::Start() {
    ChapterProperty
        .Subscribe([this](const VxModule::Database::Held<VxModule::Database::Chapter>& chapter) {
            // The property starts out as none, so this also skips the value delivered before any
            // chapter is set.
            if (!chapter) return;
            if (auto* number = _txtChapterNo.Get())
                Settings::TextLabelExtends::SetTextKeyFormat(*number, "ChapterTitle", std::to_string(chapter->ChapterNum()));
            if (auto* title = _txtChapterTitle.Get()) title->SetText(chapter->Title().value_or(""));
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
