#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/EpisodeAvatar.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The confirmation of a costume present: the costume's name and thumbnail, Yes and No. A costume
// already presented (its owned record at 0 or less) shows the presented mark and cannot be given
// again. Only the first of Yes and No counts; the detail removes itself 0.1 s after yielding.
class SelvoraPresentDetail : public engine::Component {
public:
    static constexpr double RemoveDelaySeconds = 0.1;

    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RawImage> _avatarIcon;
    engine::Handle<engine::GameObject> _presented;
    engine::Handle<ui::Button> _buttonYes;
    engine::Handle<ui::Button> _buttonNo;
    // Set by the command with a forced notification; null values are ignored.
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> EpisodeAvatarProperty{nullptr};

    // Yields once, the costume on Yes or null on No, then completes.
    rx::Observable<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> OnSelectedSubject() {
        return onSelectedSubject_.AsObservable();
    }

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::EpisodeAvatar& episodeAvatar);
    void Answer(const VxModule::Database::Held<VxModule::Database::EpisodeAvatar>& answer);

    rx::Subject<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> onSelectedSubject_;
    bool answered_ = false;
};

}  // namespace Selvora::Scripts::Ui
