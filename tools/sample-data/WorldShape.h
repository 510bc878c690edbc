#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Tools::SampleData {

// What tells one sample world from another: the characters' names, where the ids of characters,
// staff, items and costumes start, and how prices scale. The tables' shapes and their references
// are the same in every world; pictures keep the names of their place (item_001 is the first item
// whatever its id), so a world without sample content of its own still finds the shared sprites.
struct WorldShape {
    struct CharacterSeed {
        std::string name, nickname, spell, color;
    };
    std::array<CharacterSeed, 6> characters;
    int characterBase = 0;  // character c (from 1) has id characterBase + c
    int staffBase = 0;
    int itemBase = 0;
    int avatarBase = 0;  // the default costume keeps its fixed id, which the protocol names
    int pricePercent = 100;
    std::string playerName;
    std::int64_t userId = 1001;

    int Character(int c) const { return characterBase + c; }
    int Staff(int s) const { return staffBase + s; }
    int Item(int i) const { return itemBase + i; }
    int Avatar(int a) const { return avatarBase + a; }
    std::int64_t Price(std::int64_t price) const { return price * pricePercent / 100; }

    // The standard sample world, every base 0.
    static WorldShape Sample();
    // Another world drawn from `seed`: other characters and ids, prices from 120 % to 195 %.
    static WorldShape Seeded(std::uint32_t seed);
};

}  // namespace Tools::SampleData
