#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "game/kit/panels/ContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Releases the character of ValueProperty with the item of type "CharacterChange": the item's
// detail block shows the amount used and held, and release sends "api/users/change_chara"; after
// its confirm dialog the roster comes back. Without such an item only the inactive button shows.
// The page that opens the panel has checked the holding; the server applies the release.
class CharacterReleasePanel : public ContentsBase<VxModule::Database::Held<VxModule::Database::Character>> {
public:
    struct Widgets {
        ui::Button* BtnExit = nullptr;
        ui::Button* BtnChange = nullptr;
        ui::Button* BtnChangeEmpty = nullptr;
        ui::Image* ImgChara = nullptr;
        ui::RichText* TxtChara = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    // To the roster, with an empty text argument.
    static void MoveToCharacter();
    // To the item shop, passing on the latest navigation argument.
    static void MoveToShop();

protected:
    void Start() override;
    void ShowValueContents(const VxModule::Database::Held<VxModule::Database::Character>& character) override;

private:
    void Release();

    engine::Handle<ui::Button> _btnExit;
    engine::Handle<ui::Button> _btnChange;
    engine::Handle<ui::Button> _btnChangeEmpty;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::RichText> _txtChara;
};

}  // namespace Selvora::Scripts::Ui
