#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Chapter.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// A story chapter in a list: its number in the localised "ChapterTitle" format and its title. A
// chapter set to none keeps the texts shown.
class StoryChapterRow : public engine::Component {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Chapter>> ChapterProperty{nullptr};

    void SetWidgets(ui::RichText* chapterNo, ui::RichText* chapterTitle) {
        _txtChapterNo = chapterNo;
        _txtChapterTitle = chapterTitle;
    }

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtChapterNo;
    engine::Handle<ui::RichText> _txtChapterTitle;
};

}  // namespace Selvora::Scripts::Ui
