#pragma once

#include <memory>

#include "game/kit/faces/ICharacterSelecter.h"
#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "game/data/utility/AssetManager.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "game/club/characters/StoryChapterRow.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The popup that presents one picked character before the choice is confirmed: its name, the
// detail text, still and voice of its master detail, and its chapters 1 to 10. Enter emits the
// character and closes the panel; close closes it.
class CharacterSelecterDetail : public PopupContentsBase<VxModule::Database::Held<VxModule::Database::Character>>,
                                public ICharacterSelecterDetail {
public:
    static constexpr int ChapterCount = 10;

    // Set by the template.
    engine::Handle<ui::RichText> _txtCharaName;
    engine::Handle<ui::RichText> _txtCharaDetail;
    engine::Handle<ui::RawImage> _imgCharacter;
    engine::Handle<ui::Button> _btnStillLarge;
    engine::Handle<ui::Button> _btnVoice;
    engine::Handle<engine::Transform> _chaptersParent;
    const engine::Template* _storyChapterRow = nullptr;

    void ShowCharacter(VxModule::Database::Held<VxModule::Database::Character> character) override {
        ValueProperty.SetValueAndForceNotify(std::move(character));
    }
    rx::Observable<rx::Unit> OnCloseSelecterAsObservable() const override { return OnCloseAsObservable(); }
    rx::Observable<VxModule::Database::Held<VxModule::Database::Character>> OnEnterSelecterAsObservable()
        const override {
        return OnEnterAsObservable();
    }

    // Null until loaded.
    const Utility::AssetManager::Clip& Voice() const { return _acVoice; }
    const Utility::AssetManager::Picture& Still() const { return _texStill; }

protected:
    void ShowValueContents(const VxModule::Database::Held<VxModule::Database::Character>& value) override;
    void StartPopup() override;

private:
    void PlayVoice() const;
    void OpenEnlarge();

    Utility::AssetManager::Clip _acVoice;
    Utility::AssetManager::Picture _texStill;
};

}  // namespace Selvora::Scripts::Ui
