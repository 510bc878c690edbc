/*
 * Asks whether a costume should be presented and yields the answer once. Start hides the presented
 * mark, wires both buttons and then listens to EpisodeAvatarProperty, whose non-null values go to
 * Show for the name, the picture and the ownership check. Yes hands the property's costume to
 * Answer and No hands it null. The answered_ flag joins the two buttons, so whichever is tapped
 * first silences the other.
 */
#include "game/story/panels/SelvoraPresentDetail.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

using Settings::TextLabelExtends;
using Utility::AssetManager;
using Utility::NuvelaData;
namespace Db = VxModule::Database;
using SeEnum = Dravo::Audio::SourceType::SeEnum;

void SelvoraPresentDetail::Start() {
    if (engine::GameObject* mark = _presented.Get()) {
        if (auto* label = mark->GetComponentInChildren<ui::RichText>(true)) TextLabelExtends::SetTextKey(*label, "Presented");
        // Hidden before the property is subscribed below: a value delivered during that
        // subscription may show the mark, and hiding it afterwards would undo that.
        mark->SetActive(false);
    }
    auto sound = [this](SeEnum se) { Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(se, 0); };
    if (ui::Button* yes = _buttonYes.Get()) {
        yes->OnClickAsObservable()
            .Subscribe([this, sound](rx::Unit) {
                if (answered_) return;
                sound(SeEnum::Ok);
                // The costume is read at the tap, not when the button is wired, so Yes answers
                // with the value held at that moment.
                Answer(EpisodeAvatarProperty.Value());
            })
            .AddTo(*this);
    }
    if (ui::Button* no = _buttonNo.Get()) {
        no->OnClickAsObservable()
            .Subscribe([this, sound](rx::Unit) {
                if (answered_) return;
                sound(SeEnum::Cancel);
                Answer(nullptr);
            })
            .AddTo(*this);
    }
    EpisodeAvatarProperty
        .Subscribe([this](const Db::Held<Db::EpisodeAvatar>& episodeAvatar) {
            if (episodeAvatar) Show(*episodeAvatar);
        })
        .AddTo(*this);
}

void SelvoraPresentDetail::Show(const Db::EpisodeAvatar& episodeAvatar) {
    const auto avatar = NuvelaData::MasterAvatarData(episodeAvatar.AvatarID());
    // Missing master data does not stop the method: empty texts stand in, and the ownership check
    // below still runs because it needs only the id.
    if (!avatar)
        engine::Debug::LogWarning("SelvoraPresentDetail: no costume " + std::to_string(episodeAvatar.AvatarID()) +
                                  " in the master data; its name and thumbnail stay empty");
    if (ui::RichText* name = _txtName.Get()) name->SetText(avatar ? avatar->Name().value_or("") : "");
    // The picture may arrive after the detail is gone, so the callback goes through a handle and
    // tests both the detail and its icon instead of relying on this.
    const engine::Handle<SelvoraPresentDetail> self(this);
    AssetManager::LoadingAvatarAsObservable(avatar ? avatar->ImageID().value_or("") : "")
        .Subscribe([self](const AssetManager::Picture& picture) {
            if (SelvoraPresentDetail* detail = self.Get(); detail != nullptr && detail->_avatarIcon.Get() != nullptr)
                detail->_avatarIcon.Get()->SetTexture(picture);
        })
        .AddTo(*this);
    const auto owned = NuvelaData::UserProssessionAvatarData(episodeAvatar.AvatarID());
    // Only an existing record at 0 or less locks Yes; no record at all means the costume can still
    // be given. A record at 1 leaves Yes as it is, while one at 0 shows the mark and disables the
    // button.
    if (owned && owned->Value() <= 0) {
        if (engine::GameObject* mark = _presented.Get()) mark->SetActive(true);
        if (ui::Button* yes = _buttonYes.Get()) yes->SetInteractable(false);
    }
}

// It does not test answered_ itself: both button handlers do so before they play their sound, and
// a new caller must do the same.
void SelvoraPresentDetail::Answer(const Db::Held<Db::EpisodeAvatar>& answer) {
    answered_ = true;
    engine::Destroy(&gameObject(), RemoveDelaySeconds);
    onSelectedSubject_.OnNext(answer);
    onSelectedSubject_.OnCompleted();
}

}  // namespace Selvora::Scripts::Ui
