#pragma once

#include <cstdint>
#include <string>

#include "game/data/manager/Held.h"
#include "game/data/users/UserDiaHistory.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Shop {

// One change of the player's dia: when and why, and the signed paid and free amounts (red when
// negative) on a background of alternating greys.
class ShopCreditHistoriesRow : public engine::Component {
public:
    using Entry = VxModule::Database::Held<VxModule::Database::Users::UserDiaHistory>;

    rx::ReactiveProperty<bool> IsLightColorGlay{false};
    rx::ReactiveProperty<Entry> DiaHistoryProperty{nullptr};

    struct Widgets {
        ui::Image* ImgBackground = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtDetail = nullptr;
        ui::RichText* TxtCreditValues = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // "有償 " paid, a line break, "無償 " free; each "#,0", wrapped in red when negative.
    static std::string CreditValues(std::int32_t toll, std::int32_t free);

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgBackground;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtDetail;
    engine::Handle<ui::RichText> _txtCreditValues;
};

}  // namespace Selvora::Scripts::Shop
