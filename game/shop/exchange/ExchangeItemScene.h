#pragma once

#include <optional>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Exchange {

class ExchangeDeteilPanel;

// The lines of one exchange shop (the navigation argument, its ID as text), with the player's
// coins of its gacha type. A line opens its detail panel, whose Yes sends the exchange: one at a
// time, from the tap until the call has ended, so a second tap cannot spend the coins twice.
// A shop the held list lacks, or a shop without lines, shows its notice and goes home.
class ExchangeItemScene : public engine::Component {
public:
    struct Widgets {
        ui::Image* UserExIcon = nullptr;
        ui::RichText* UserExValue = nullptr;
        ui::Image* Banner = nullptr;
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* ExchangeItemRow = nullptr;
        engine::Transform* ContentsMenuParent = nullptr;
        const engine::Template* ExchangeDeteilPanel = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    static void MoveToHome();
    void UpdateList();
    bool IsExchanging() const { return exchanging_; }

protected:
    void Start() override;

private:
    void OpenDetail(std::int32_t lineIndex);
    void SendExchange(ExchangeDeteilPanel& panel, std::int32_t exchangeId, std::int32_t lineId);

    engine::Handle<ui::Image> _userExIcon;
    engine::Handle<ui::RichText> _userExValue;
    engine::Handle<ui::Image> _banner;
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _exchangeItemRow = nullptr;
    engine::Handle<engine::Transform> _contentsMenuParent;
    const engine::Template* _exchangeDeteilPanel = nullptr;
    std::optional<std::string> exchangeID;
    bool exchanging_ = false;
};

}  // namespace Selvora::Scripts::Exchange
