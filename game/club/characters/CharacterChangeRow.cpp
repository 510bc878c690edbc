/*
 * Drives the selectable character rows: one that can be locked and a tutorial one that cannot. The
 * owner sets CharacterProperty, which fills the portrait and name, and listens to
 * OnSelectedCharacter, which a tap feeds with the row's current character. SetWidgets has to come
 * before Start, because the button is looked up there once.
 */
#include "game/club/characters/CharacterChangeRow.h"

#include "game/club/characters/CharacterPortrait.h"
#include "platform/engine/math/Color.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;

void ShowCharacter(ui::Image* portrait, ui::RichText* name, const Db::Character& character) {
    ShowPortrait(portrait, character);
    if (name != nullptr) name->SetText(character.Name().value_or(""));
}
}  // namespace

void CharacterChangeRow::SetWidgets(const Widgets& widgets) {
    _imgChara = widgets.ImgChara;
    _imgLock = widgets.ImgLock;
    _txtName = widgets.TxtName;
    _btnSelect = widgets.BtnSelect;
}

void CharacterChangeRow::Start() {
    CharacterProperty
        .Subscribe([this](const Db::Held<Db::Character>& character) {
            if (character) ShowCharacter(_imgChara.Get(), _txtName.Get(), *character);
        })
        .AddTo(*this);
    // The notification is forced, so tapping the same row twice reports its character twice.
    if (auto* button = _btnSelect.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) { OnSelectedCharacter.SetValueAndForceNotify(CharacterProperty.Value()); })
            .AddTo(*this);
    // Locking disables the button, shows the lock and halves the portrait's colour at full
    // opacity. The tint is set only for true, so a row that was never locked keeps the portrait's
    // own colour.
    IsLock.Subscribe([this](bool locked) {
              if (auto* button = _btnSelect.Get()) button->SetInteractable(!locked);
              if (auto* lock = _imgLock.Get()) lock->gameObject().SetActive(locked);
              if (locked)
                  if (auto* portrait = _imgChara.Get()) portrait->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
          })
        .AddTo(*this);
}

// Disposing the properties also ends the streams that outside listeners, such as the change panel,
// have subscribed to.
void CharacterChangeRow::OnDestroy() {
    CharacterProperty.Dispose();
    IsLock.Dispose();
    OnSelectedCharacter.Dispose();
}

void TutorialSelectCharacterRow::SetWidgets(const Widgets& widgets) {
    _imgChara = widgets.ImgChara;
    _txtName = widgets.TxtName;
    _btnSelect = widgets.BtnSelect;
}

// Works like the row above without the lock: the button's interactable state is left as the
// template has it.
void TutorialSelectCharacterRow::Start() {
    CharacterProperty
        .Subscribe([this](const Db::Held<Db::Character>& character) {
            if (character) ShowCharacter(_imgChara.Get(), _txtName.Get(), *character);
        })
        .AddTo(*this);
    if (auto* button = _btnSelect.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) { OnSelectedCharacter.SetValueAndForceNotify(CharacterProperty.Value()); })
            .AddTo(*this);
}

void TutorialSelectCharacterRow::OnDestroy() {
    CharacterProperty.Dispose();
    OnSelectedCharacter.Dispose();
}

}  // namespace Selvora::Scripts::Ui
