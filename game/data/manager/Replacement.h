#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Database {

// How the holders replace a collection or table: whole, by the newer one, except that one whose
// reading failed (IsReadCompleted false) never replaces a held one: an answer that could not be
// read must not wipe what the player has. A null one is stored as none.
struct Replacement {
    // True when `incoming` was stored.
    template <class T>
    static bool Replace(std::shared_ptr<const T>& held, std::shared_ptr<const T> incoming,
                        std::string_view owner, std::string_view kind) {
        if (incoming && !incoming->IsReadCompleted()) {
            engine::Debug::LogWarning(std::string(owner) + ": " + std::string(kind) +
                                      " could not be read; the held one is kept");
            return false;
        }
        held = std::move(incoming);
        return true;
    }
};

}  // namespace Selvora::VxModule::Database
