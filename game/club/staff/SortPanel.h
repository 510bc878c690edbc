#pragma once

#include <vector>

#include "game/club/staff/StaffEnums.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/rx/Unit.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Ui {

struct SortValue {
    std::int32_t Order = 0;
    std::int32_t Type = 0;
};

// The sort choice: one toggle per order and per type, the toggle's position being the value. The
// stored keys "SortOrderProperty" and "SortTypeProperty" keep whatever the toggles chose, whichever
// button closes the panel; enter also emits the stored pair on ChangeSortProperty.
//
// The toggles' starting states are the template's: one that starts on chooses its own position
// before the stored value is shown, as it would in the engine. A stored value past the end of its
// toggle list is logged and selects no toggle.
class SortPanel : public PopupContentsBase<rx::Unit> {
public:
    static constexpr const char* SortOrderKey = "SortOrderProperty";
    static constexpr const char* SortTypeKey = "SortTypeProperty";

    rx::ReactiveProperty<Nuvela::SortOrder> SortOrderProperty{Nuvela::SortOrder::Asc};
    rx::ReactiveProperty<Nuvela::SortType> SortTypeProperty{Nuvela::SortType::ID};
    rx::Subject<SortValue> ChangeSortProperty;

    static Nuvela::SortOrder SortOrder();
    static void SetSortOrder(Nuvela::SortOrder order);
    static Nuvela::SortType SortType();
    static void SetSortType(Nuvela::SortType type);

    void SetToggles(std::vector<ui::Toggle*> orderToggles, std::vector<ui::Toggle*> typeToggles);

protected:
    void StartPopup() override;

private:
    template <class E>
    void Bind(std::vector<engine::Handle<ui::Toggle>>& toggles, rx::ReactiveProperty<E>& property, const char* key);

    std::vector<engine::Handle<ui::Toggle>> _orderToggles;
    std::vector<engine::Handle<ui::Toggle>> _typeToggles;
};

}  // namespace Selvora::Scripts::Ui
