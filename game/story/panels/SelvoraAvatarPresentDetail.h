#pragma once

#include "game/kit/items/AtelierDetail.h"
#include "game/data/manager/Held.h"
#include "game/data/master/characters/EpisodeAvatar.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The making details of an episode costume the player does not hold yet, shown by the atelier's
// costume detail. Its own selection is not listened to: the popup only informs. No closes it
// without a sound, yielding once on OnCloseSubject, and it removes itself 0.1 s later.
class SelvoraAvatarPresentDetail : public engine::Component {
public:
    static constexpr double RemoveDelaySeconds = 0.1;

    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<AtelierDetail> _atelierDetail;
    engine::Handle<ui::Button> _buttonNo;
    // Set by the command with a forced notification; null values are ignored.
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> EpisodeAvatarDataProperty{
        nullptr};

    // Yields once when closed, then completes.
    rx::Observable<rx::Unit> OnCloseSubject() { return onCloseSubject_.AsObservable(); }

protected:
    void Start() override;

private:
    rx::Subject<rx::Unit> onCloseSubject_;
    bool closed_ = false;
};

}  // namespace Selvora::Scripts::Ui
