/*
 * Names the stages of store initialisation and pairs each with its text, which
 * InitializeFailureException uses as its message. A new stage needs a row and a larger array size.
 */
#pragma once

#include <array>

#include "framework/core/reflection/EnumEntry.h"

namespace DravoExtarnal::Purchase {

enum class InitializeState { NotInitialization = 0, Initializing = 1, Successful = 2, Failure = 3 };

constexpr std::array<Dravo::EnumEntry<InitializeState>, 4> EnumEntries(InitializeState) {
    return {{{InitializeState::NotInitialization, "NotInitialization"},
             {InitializeState::Initializing, "Initializing"},
             {InitializeState::Successful, "Successful"},
             {InitializeState::Failure, "Failure"}}};
}

}  // namespace DravoExtarnal::Purchase
