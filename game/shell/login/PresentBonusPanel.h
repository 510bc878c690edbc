#pragma once

#include "framework/presentation/dialog/screens/Confirm.h"
#include "game/server/response/LoginBonusResponse.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui::Bonus {

// An event bonus: the reward row the bonus names, with its item's or staff member's picture and
// name and the count.
class PresentBonusPanel : public Dravo::URP::DIalog::Confirm {
public:
    static constexpr const char* ItemAtlasImagePath = "Sprites/Items";
    static constexpr const char* StaffLargesPath = "Sprites/StaffLarges";
    static constexpr const char* TitleKey = "ReleaseCommemorativeBonus";

    // Set by the template.
    void SetWidgets(ui::Image* sourceImage, ui::RichText* nameText, ui::RichText* countText) {
        _sourceImage = sourceImage;
        _nameText = nameText;
        _countText = countText;
    }

    // A bonus naming no reward row of the master data shows the title alone (logged).
    void SetIPresentBonus(const VxModule::Network::Response::LoginBonusResponse& bonus);

private:
    engine::Handle<ui::Image> _sourceImage;
    engine::Handle<ui::RichText> _nameText;
    engine::Handle<ui::RichText> _countText;
};

}  // namespace Selvora::Scripts::Ui::Bonus
