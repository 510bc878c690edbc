/*
 * Passes the costume it is given on to the atelier detail and reports its own closing once through
 * a subject.
 */
#include "game/story/panels/SelvoraAvatarPresentDetail.h"

#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

using Settings::TextLabelExtends;
namespace Db = VxModule::Database;

void SelvoraAvatarPresentDetail::Start() {
    if (ui::RichText* title = _txtTitle.Get()) TextLabelExtends::SetTextKey(*title, "Present");
    if (ui::Button* no = _buttonNo.Get()) {
        if (auto* caption = no->GetComponentInChildren<ui::RichText>(true)) TextLabelExtends::SetTextKey(*caption, "Cancel");
        no->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                // The popup stays alive for a short delay after the first tap, so a second tap
                // could otherwise notify and destroy again.
                if (closed_) return;
                closed_ = true;
                // The delayed removal lets subscribers be notified while the object still exists.
                engine::Destroy(&gameObject(), RemoveDelaySeconds);
                onCloseSubject_.OnNext();
                onCloseSubject_.OnCompleted();
            })
            .AddTo(*this);
    }
    EpisodeAvatarDataProperty
        .Subscribe([this](const Db::Held<Db::EpisodeAvatar>& episodeAvatar) {
            if (!episodeAvatar) return;
            // Forced, so setting the same costume again still refreshes the detail.
            if (AtelierDetail* detail = _atelierDetail.Get()) detail->EpisodeAvatarProperty.SetValueAndForceNotify(episodeAvatar);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
