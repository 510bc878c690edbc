#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/CharacterProfile.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// One profile entry of the character page: its title and value, the value masked until the club
// talk of the entry is released, and both masked on a placeholder row.
class CharacterProfileRow : public engine::Component {
public:
    static constexpr const char* Mask = "?????????";

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::CharacterProfile>> ProfileProperty{nullptr};
    rx::ReactiveProperty<bool> IsRelease{true};
    rx::ReactiveProperty<bool> IsDummy{false};

    void SetWidgets(ui::RichText* title, ui::RichText* value) {
        _txtTitle = title;
        _txtValue = value;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::RichText> _txtValue;
};

}  // namespace Selvora::Scripts::Ui
