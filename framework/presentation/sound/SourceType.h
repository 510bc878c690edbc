#pragma once

#include <array>

#include "framework/core/reflection/EnumEntry.h"

namespace Dravo::Audio {

// The game's sound keys: a value's name is the key of its clip-table row.
struct SourceType {
    // Effects of buttons and taps.
    enum class SeEnum { Ok = 0, Cancel = 1, Select = 2, WindowOpen = 3, TapPunch = 4, Start = 5 };
    // The scenes' music; None names no row.
    enum class BgmEnum { None = 0, Home_Main = 1, Akiba_Main = 2, Puzzle_Main = 3, Title_Main = 4 };

    friend constexpr std::array<EnumEntry<SeEnum>, 6> EnumEntries(SeEnum) {
        return {{{SeEnum::Ok, "Ok"},
                 {SeEnum::Cancel, "Cancel"},
                 {SeEnum::Select, "Select"},
                 {SeEnum::WindowOpen, "WindowOpen"},
                 {SeEnum::TapPunch, "TapPunch"},
                 {SeEnum::Start, "Start"}}};
    }
    friend constexpr std::array<EnumEntry<BgmEnum>, 5> EnumEntries(BgmEnum) {
        return {{{BgmEnum::None, "None"},
                 {BgmEnum::Home_Main, "Home_Main"},
                 {BgmEnum::Akiba_Main, "Akiba_Main"},
                 {BgmEnum::Puzzle_Main, "Puzzle_Main"},
                 {BgmEnum::Title_Main, "Title_Main"}}};
    }
};

}  // namespace Dravo::Audio
