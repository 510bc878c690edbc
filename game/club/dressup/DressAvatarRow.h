#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Avatar.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RawImage.h"

namespace Selvora::Scripts::Ui {

// A costume's thumbnail for the dress-up screen: each costume set (empty ones ignored) shows the
// thumbnail of its ImageID once loaded. The screen's own rows are the shop's; content may use this.
class DressAvatarRow : public engine::Component {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Avatar>> AvatarProperty{nullptr};

    void SetWidgets(ui::RawImage* imgAvatar) { _imgAvatar = imgAvatar; }

protected:
    void Start() override;
    void OnDestroy() override { AvatarProperty.Dispose(); }

private:
    engine::Handle<ui::RawImage> _imgAvatar;
};

}  // namespace Selvora::Scripts::Ui
