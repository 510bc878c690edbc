/*
 * Shared helpers for the shop's screens: playing a sound effect, emptying a container and opening
 * a legal-text panel.
 */
#include "game/shop/ShopScreens.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Shop {

void ShopScreens::PlaySe(Dravo::Audio::SourceType::SeEnum se) {
    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(se, 0);
}

void ShopScreens::RemoveChildren(const engine::Handle<engine::Transform>& parent) {
    // Counts down from the last child, so the indices still to be visited stay valid whether a
    // destroyed child leaves the parent at once or later: three children go as 2, 1, 0.
    if (auto* p = parent.Get())
        for (std::int32_t i = p->childCount() - 1; i >= 0; --i) engine::Destroy(&p->GetChild(i).gameObject());
}

void ShopScreens::OpenTermPanel(const engine::Template* panel, engine::Transform* parent,
                                Utility::Nuvela::TermType termType) {
    if (panel == nullptr || parent == nullptr) {
        engine::Debug::LogWarning("ShopScreens: no legal-text panel or parent to open it under");
        return;
    }
    auto& made = engine::Instantiate(*panel, parent);
    made.transform().SetLocalScale({1, 1, 1});
    auto* terms = made.GetComponentInChildren<Ui::PopupContentsBase<Utility::Nuvela::TermType>>(true);
    if (terms == nullptr) {
        engine::Debug::LogWarning("ShopScreens: the legal-text template has no legal-text panel");
        return;
    }
    // The forced notification makes the panel react even when the requested type equals the value
    // it already holds, which a plain set could swallow.
    terms->ValueProperty.SetValueAndForceNotify(termType);
    terms->IsEnableEnter.SetValue(false);
}

}  // namespace Selvora::Scripts::Shop
