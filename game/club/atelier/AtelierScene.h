#pragma once

#include "game/kit/items/AtelierDetail.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Scene {

// The atelier: the costume that the selected character's current story episode releases, made
// from materials through the server. Everything shown is derived afresh from the player's records.
class AtelierScene : public engine::Component {
public:
    static constexpr const char* NoContentsMessage = "いまはまだ商品がないよ。ストーリーを進めてね。";
    static constexpr const char* EnoughMessage = "最近のおすすめはこちらとなってます！";
    static constexpr const char* ShortageMessage = "あらら、素材が足りないみたい。頑張って集めてきてね。";

    // Set by the scene content.
    void SetWidgets(Ui::AtelierDetail* atelierDetail, ui::RichText* txtMessage);

    void ShowContents();

protected:
    void Start() override;

private:
    void Create(const VxModule::Database::EpisodeAvatar& episodeAvatar);
    void ShowAcquired(const VxModule::Database::EpisodeAvatar& episodeAvatar);
    void SetMessage(const char* message);

    engine::Handle<Ui::AtelierDetail> _atelierDetail;
    engine::Handle<ui::RichText> _txtMessage;
};

}  // namespace Selvora::Scripts::Scene
