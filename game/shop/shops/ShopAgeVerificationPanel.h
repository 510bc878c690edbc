#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Shop {

// The age bracket asked before the dia shop lists its packs: toggle i selects cap i; enter emits
// the selected cap (0 when no toggle was on).
class ShopAgeVerificationPanel : public Ui::PopupContentsBase<std::int32_t> {
public:
    static constexpr std::array<std::int32_t, 3> PurchaseLimits{5000, 20000, 2147483647};

    void SetToggles(const std::vector<ui::Toggle*>& toggles);

protected:
    void StartPopup() override;

private:
    std::vector<engine::Handle<ui::Toggle>> _toggles;
    std::array<std::int32_t, 3> _purchaseLimits = PurchaseLimits;
    std::int32_t _selectedIndex = 0;
};

}  // namespace Selvora::Scripts::Shop
