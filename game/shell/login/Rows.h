#pragma once

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"

namespace Selvora::Scripts::Ui::Bonus {

// The popups' rows under their parent.
struct Rows {
    Rows() = delete;

    // Destroys every row under the parent (at the end of the frame).
    static void Clear(const engine::Handle<engine::Transform>& parent) {
        if (auto* p = parent.Get())
            for (std::int32_t i = p->childCount() - 1; i >= 0; --i) engine::Destroy(&p->GetChild(i).gameObject());
    }

    // A row from the template under the parent; null without either, or when the row is no T.
    template <class T>
    static T* Make(const engine::Template* source, const engine::Handle<engine::Transform>& parent) {
        auto* p = parent.Get();
        if (source == nullptr || p == nullptr) return nullptr;
        return engine::Instantiate(*source, p).template GetComponentInChildren<T>(true);
    }
};

}  // namespace Selvora::Scripts::Ui::Bonus
