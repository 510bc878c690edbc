#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/data/gacha/GachaResult.h"
#include "game/data/manager/Held.h"
#include "game/data/master/characters/BillingEpisode.h"
#include "game/data/master/characters/StillVoiceSetting.h"
#include "game/data/master/items/Avatar.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The detail of one gacha prize: an item, a costume, an extra episode, or a still or voice, and,
// for a duplicate (ExFlg), the exchange coins it turned into. Rows of the gacha and character
// screens are made from the templates it is given and handed their record (ResultRow.h).
class ResultItemDetail : public engine::Component {
public:
    using Result = std::shared_ptr<const VxModule::Database::GachaResult>;

    rx::ReactiveProperty<Result> GachaResultProperty{nullptr};

    // "ボイス(" / "スチル(" / "スチル&ボイス(" + the character's name + ")", its first 17
    // characters and "..." past 20 (as ExchangeNames::Title cuts); nullopt for other categories.
    static std::optional<std::string> StillVoiceLabel(std::int32_t category, const std::string& characterName);

    // Set by the template.
    struct Widgets {
        ui::RichText* TxtName = nullptr;
        engine::GameObject* ObjItem = nullptr;
        ui::Image* ImgItem = nullptr;
        ui::Image* ImgChara = nullptr;
        engine::Transform* ContentsEpisodeStill = nullptr;
        const engine::Template* EpisodeStillRow = nullptr;
        engine::Transform* ContentsStill = nullptr;
        const engine::Template* StillRow = nullptr;
        engine::Transform* ContentsAvatar = nullptr;
        const engine::Template* AvatarRow = nullptr;
        engine::Transform* ContentsDetail = nullptr;
        const engine::Template* ExchangeDetailRow = nullptr;
        const engine::Template* ItemDescriptionRow = nullptr;
        engine::GameObject* ObjExChange = nullptr;
        ui::Image* ImgExItem = nullptr;
        ui::Image* ImgExChara = nullptr;
        engine::Transform* ContentsExDetail = nullptr;
        const engine::Template* ExItemDetailRow = nullptr;
        ui::Image* ImgEx = nullptr;
        ui::RichText* TxtValue = nullptr;
        ui::Button* BtnClose = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::GachaResult& result);
    void ShowAvatar(const VxModule::Database::GachaResult& result);
    void ShowEpisode(const VxModule::Database::GachaResult& result);
    void ShowStillVoice(const VxModule::Database::GachaResult& result);
    void CoinFrame(const VxModule::Database::GachaResult& result);
    void PlayVoice(const std::optional<std::string>& spell, const std::optional<std::string>& voiceFile);
    // A row from the template under the parent, handed the record.
    template <class T>
    void Row(const engine::Template* source, engine::Transform* parent, const T& record);

    engine::Handle<ui::RichText> _txtName;
    engine::Handle<engine::GameObject> _objItem;
    engine::Handle<ui::Image> _imgItem;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<engine::Transform> _contentsEpisodeStill;
    const engine::Template* _episodeStillRow = nullptr;
    engine::Handle<engine::Transform> _contentsStill;
    const engine::Template* _stillRow = nullptr;
    engine::Handle<engine::Transform> _contentsAvatar;
    const engine::Template* _avatarRow = nullptr;
    engine::Handle<engine::Transform> _contentsDetail;
    const engine::Template* _exchangeDetailRow = nullptr;
    const engine::Template* _itemDescriptionRow = nullptr;
    engine::Handle<engine::GameObject> _objExChange;
    engine::Handle<ui::Image> _imgExItem;
    engine::Handle<ui::Image> _imgExChara;
    engine::Handle<engine::Transform> _contentsExDetail;
    const engine::Template* _exItemDetailRow = nullptr;
    engine::Handle<ui::Image> _imgEx;
    engine::Handle<ui::RichText> _txtValue;
    engine::Handle<ui::Button> _btnClose;
    std::shared_ptr<const engine::AudioClip> _voiceClip;
};

}  // namespace Selvora::Scripts::Ui
