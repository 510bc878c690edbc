#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/data/gacha/GachaResult.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Gacha {

// How a drawn prize looks in the result and presentation rows: its picture and the character it
// names. What the master lacks keeps the template's picture.
struct GachaPrizeLook {
    bool Item = false;                       // an item: its own picture, no character
    std::optional<std::string> ImageAtlas;   // the atlas of Image; none keeps the template's
    std::optional<std::string> Image;
    bool StillVoice = false;                 // a still or voice, whatever its category
    bool HasCharacter = false;               // a costume, episode, still or voice
    std::optional<std::string> CharacterSpell;

    static GachaPrizeLook Of(const VxModule::Database::GachaResult& result);
};

// One prize of the last draw; its button opens the prize's detail. A duplicate turned into
// exchange coins shows the exchange mark and "x" + its coins.
class GachaResultRow : public engine::Component {
public:
    using Result = std::shared_ptr<const VxModule::Database::GachaResult>;

    struct Widgets {
        ui::Button* BtnDetail = nullptr;
        ui::Image* ImgItem = nullptr;
        engine::GameObject* ObjChara = nullptr;
        ui::Image* ImgChara = nullptr;
        engine::GameObject* ObjEx = nullptr;
        ui::RichText* TxtValue = nullptr;
    };

    rx::ReactiveProperty<Result> GachaResultProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    ui::Button* DetailButton() const { return _btnDetail.Get(); }

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::GachaResult& result);

    engine::Handle<ui::Button> _btnDetail;
    engine::Handle<ui::Image> _imgItem;
    engine::Handle<engine::GameObject> _objChara;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<engine::GameObject> _objEx;
    engine::Handle<ui::RichText> _txtValue;
};

// One prize of the last draw on the presentation scene: its picture and character only.
class GachaItemRow : public engine::Component {
public:
    using Result = std::shared_ptr<const VxModule::Database::GachaResult>;

    rx::ReactiveProperty<Result> GachaResultProperty{nullptr};

    void SetWidgets(ui::Image* item, engine::GameObject* charaIcon, ui::Image* chara);

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgItem;
    engine::Handle<engine::GameObject> _charaIcon;
    engine::Handle<ui::Image> _imgChara;
};

}  // namespace Selvora::Scripts::Gacha
