/*
 * Drives a row from two reactive properties and turns taps into either a scene move or an emitted
 * character. SetWidgets has to run before Start, because Start decides from the stored handles
 * whether to observe the selection and the button. Both subscriptions and the tap handler are tied
 * to the component's lifetime.
 */
#include "game/kit/items/CharacterRow.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/resources/Resources.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Dravo::Audio::SourceType;
using Dravo::Di::DiExtends;
using Utility::NuvelaData;

}  // namespace

void CharacterRow::SetWidgets(const Widgets& widgets) {
    _imgChara = widgets.ImgChara;
    _lockFrame = widgets.LockFrame;
    _selectedFrame = widgets.SelectedFrame;
    _txtName = widgets.TxtName;
    _btnContents = widgets.BtnContents;
}

void CharacterRow::Start() {
    CharacterProperty
        .Subscribe([this](const Db::Held<Db::Character>& character) {
            if (character) Show(*character);
        })
        .AddTo(*this);
    // Without a selection frame the selection is not observed at all, so IsSelectedProperty then
    // leaves the button untouched as well.
    if (_selectedFrame.Get() != nullptr) {
        IsSelectedProperty
            .Subscribe([this](bool selected) {
                if (auto* frame = _selectedFrame.Get()) frame->SetActive(selected);
                if (auto* button = _btnContents.Get()) button->SetInteractable(!selected);
            })
            .AddTo(*this);
    }
    if (auto* button = _btnContents.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Tap(); }).AddTo(*this);
}

void CharacterRow::Show(const Db::Character& character) {
    if (auto* image = _imgChara.Get()) {
        const auto* atlas = engine::Resources::Current().LoadSpriteAtlas(CharacterSprites);
        // A missing atlas sets a null sprite instead of keeping the portrait of the character
        // shown before.
        image->SetSprite(atlas != nullptr ? atlas->GetSprite(character.Spell().value_or("")) : nullptr);
    }
    if (auto* name = _txtName.Get()) name->SetText(character.Name().value_or(""));
    // Shown once for a character the player lacks; a later held one does not hide it again.
    if (!IsCharacterSelecter && !NuvelaData::UserCharacterData(character.ID()))
        if (auto* lock = _lockFrame.Get()) lock->SetActive(true);
}

void CharacterRow::Tap() {
    // The sound comes before the null check below, so a row without a character still answers a
    // tap audibly.
    DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(SourceType::SeEnum::Ok, 0);
    const auto& character = CharacterProperty.Value();
    if (IsCharacterSelecter) {
        // The value is emitted even when it is null, so subscribers in picker mode must check it.
        _onSelectedCharacterSubject.OnNext(character);
        return;
    }
    if (!character) return;
    // The ID travels as decimal text: character 12 is passed as "12".
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Character,
                    lang::Object::Make(std::to_string(character->ID())));
}

void CharacterRow::OnDestroy() {
    _onSelectedCharacterSubject = {};
    CharacterProperty.Dispose();
}

}  // namespace Selvora::Scripts::Ui
