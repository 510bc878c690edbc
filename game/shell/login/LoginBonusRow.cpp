/*
 * Shows one calendar day and whether its reward is received. Awake prepares the grey tint that
 * SetBonus uses for received days, so it has to run first. SetBonus fills the widgets that are
 * present and, for today's day, starts the animation of the stamp.
 */
#include "game/shell/login/LoginBonusRow.h"

#include <string>

#include "platform/engine/math/ColorUtility.h"
#include "platform/engine/objects/Transform.h"

namespace Selvora::Scripts::Ui::Bonus {

void LoginBonusRow::SetWidgets(ui::RichText* dayText, ui::RichText* count, ui::Image* itemImage,
                               engine::GameObject* getImageObject) {
    _dayText = dayText;
    _count = count;
    _itemImage = itemImage;
    _getImageObject = getImageObject;
}

void LoginBonusRow::Awake() {
    // If the text cannot be parsed, the tint stays white, its initial value.
    if (auto color = engine::ColorUtility::TryParseHtmlString(GrayScaleRgb)) {
        GrayScaleColor = *color;
        GrayScaleColor.a = 1;
    }
}

void LoginBonusRow::SetBonus(const LoginBonusRowData& data, std::shared_ptr<const engine::Sprite> sprite,
                             bool isAlreadyHave, bool isTodayBonus) {
    auto* image = _itemImage.Get();
    auto* count = _count.Get();
    auto* day = _dayText.Get();
    if (image != nullptr) image->SetSprite(std::move(sprite));
    if (auto* stamp = _getImageObject.Get()) stamp->SetActive(isAlreadyHave || isTodayBonus);
    // With no reward row both labels fall back to 0, so the count reads x0.
    const auto& item = data.LoginBonusItem();
    if (count != nullptr) count->SetText("x" + std::to_string(item ? item->Value() : 0));
    // The day is the reward row's own id, not its place in the calendar.
    if (day != nullptr) day->SetText(std::to_string(item ? item->ID() : 0) + "日目");
    if (isAlreadyHave) {
        if (day != nullptr) day->SetColor(GrayScaleColor);
        if (count != nullptr) count->SetColor(GrayScaleColor);
        if (image != nullptr) image->SetColor(GrayScaleColor);
    }
    if (isTodayBonus) {
        if (auto* stamp = _getImageObject.Get()) {
            engine::Transform& t = stamp->transform();
            // The size is read before the stamp is enlarged, since the tween has to end on it: a
            // scale of 1 is set to 2 and shrinks back to 1.
            const engine::Vector3 size = t.localScale();
            t.SetLocalScale(size * GetAnimationScale);
            tween::ScaleTo(t, size, GetAnimationTime);
        }
    }
}

}  // namespace Selvora::Scripts::Ui::Bonus
