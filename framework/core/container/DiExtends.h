#pragma once

#include "framework/core/container/Container.h"

namespace Dravo::Di {

class DiExtends {
public:
    DiExtends() = delete;

    // The game's one way to reach a manager: DiExtends::GetManager<SceneFlow>(*this). The anchor
    // (any object, pointer or value) only anchors the call and is not used.
    template <class T, class Anchor>
    static T& GetManager(const Anchor& anchor) {
        (void)anchor;
        return Container::BindToManager<T>();
    }
};

}  // namespace Dravo::Di
