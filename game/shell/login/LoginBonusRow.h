#pragma once

#include <memory>

#include "game/shell/login/LoginBonusRowData.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui::Bonus {

// One day of the login-bonus calendar: day label, count, reward image and the "received" stamp.
class LoginBonusRow : public engine::Component {
public:
    static constexpr const char* GrayScaleRgb = "#8A8A8AFF";
    static constexpr float GetAnimationScale = 2.0f;
    static constexpr double GetAnimationTime = 2.0;

    // Set by the template.
    void SetWidgets(ui::RichText* dayText, ui::RichText* count, ui::Image* itemImage,
                    engine::GameObject* getImageObject);

    // A received day (isAlreadyHave) is greyed and stamped; today's stamp scales in from twice its
    // size to its size over GetAnimationTime.
    void SetBonus(const LoginBonusRowData& data, std::shared_ptr<const engine::Sprite> sprite, bool isAlreadyHave,
                  bool isTodayBonus);

    engine::Color GrayScaleColor = engine::Color::white();

protected:
    void Awake() override;

private:
    engine::Handle<ui::RichText> _dayText;
    engine::Handle<ui::RichText> _count;
    engine::Handle<ui::Image> _itemImage;
    engine::Handle<engine::GameObject> _getImageObject;
};

}  // namespace Selvora::Scripts::Ui::Bonus
