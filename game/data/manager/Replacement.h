#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Database {

// How the holders replace a collection or table: whole, by the newer one, except that one whose
// reading failed (IsReadCompleted false) never replaces a held one: an answer that could not be
// read must not wipe what the player has. Nor does one read from an answer that left its key out
// (IsKeyPresent false; a key sent as null does replace, with an empty list): answers carry only
// what changed, and an answer without a key says nothing about it. A null one is stored as none.
struct Replacement {
    // True when `incoming` was stored.
    template <class T>
    static bool Replace(std::shared_ptr<const T>& held, std::shared_ptr<const T> incoming,
                        std::string_view owner, std::string_view kind) {
        if constexpr (requires { incoming->IsKeyPresent(); }) {
            if (incoming && !incoming->IsKeyPresent()) {
                engine::Debug::Log(std::string(owner) + ": the answer carries no " + std::string(kind) +
                                   "; the held one is kept");
                return false;
            }
        }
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
