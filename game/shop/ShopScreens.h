#pragma once

#include "framework/presentation/sound/SourceType.h"
#include "game/data/utility/Nuvela.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"

namespace Selvora::Scripts::Shop {

// What every screen of the shop does the same way.
struct ShopScreens {
    ShopScreens() = delete;

    static void PlaySe(Dravo::Audio::SourceType::SeEnum se);
    // Destroys every child of the parent; nothing without one.
    static void RemoveChildren(const engine::Handle<engine::Transform>& parent);
    // A legal text from the panel template (a PopupContentsBase over Nuvela::TermType) under the
    // parent at unit scale, with its close button only. Nothing without a template or parent.
    static void OpenTermPanel(const engine::Template* panel, engine::Transform* parent,
                              Utility::Nuvela::TermType termType);
};

}  // namespace Selvora::Scripts::Shop
