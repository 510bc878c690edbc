#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Avatar.h"
#include "game/kit/faces/ResultRow.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RawImage.h"

namespace Selvora::Scripts::Ui {

// A costume's thumbnail line: each costume set (empty ones ignored) shows the thumbnail of its
// ImageID once loaded. The gacha's prize detail fills it through IResultRow.
class AvatarRow : public engine::Component, public IResultRow<VxModule::Database::Held<VxModule::Database::Avatar>> {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Avatar>> AvatarProperty{nullptr};

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Avatar>>& ResultRowProperty() override {
        return AvatarProperty;
    }
    void SetWidgets(ui::RawImage* imgStill) { _imgStill = imgStill; }

protected:
    void Start() override;
    void OnDestroy() override { AvatarProperty.Dispose(); }

private:
    engine::Handle<ui::RawImage> _imgStill;
};

}  // namespace Selvora::Scripts::Ui
