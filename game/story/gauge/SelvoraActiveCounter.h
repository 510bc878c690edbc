#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"

namespace Selvora::Scripts::Ui {

// The actions of one club visit as marks: the slots up to the maximum show, the first `count`
// marks are used (transparent), the rest are left (white). From its Start it follows both
// properties and takes the stored "ActionCount" when there is one.
class SelvoraActiveCounter : public engine::Component {
public:
    std::vector<engine::Handle<ui::Image>> _imgCounts;
    std::vector<engine::Handle<ui::Image>> _imgBaseCounts;
    rx::ReactiveProperty<std::int32_t> MaxActionCountProperty{3};
    rx::ReactiveProperty<std::int32_t> ActionCountProperty{0};

protected:
    void Start() override;

private:
    void ShowMaximum(std::int32_t maximum);
    void ShowCount(std::int32_t count);
};

}  // namespace Selvora::Scripts::Ui
