/*
 * Fills in the values that tell sample worlds apart, either as a fixed set or derived from a seed.
 * Both ways start from a default shape, so a field left unset keeps its default. The seeded way
 * feeds one generator through a fixed sequence of draws, so the same seed gives the same world.
 */
#include "tools/sample-data/WorldShape.h"

#include <algorithm>
#include <random>
#include <vector>

namespace Tools::SampleData {

WorldShape WorldShape::Sample() {
    WorldShape shape;
    shape.characters = {{{"水無瀬 あおい", "あおい", "Aoi", "4a7bd8"},
                         {"朝比奈 ひより", "ひより", "Hiyori", "ff8800"},
                         {"白鷺 るり", "るり", "Ruri", "7fd6f0"},
                         {"神楽 つむぎ", "つむぎ", "Tsumugi", "e2557a"},
                         {"七瀬 かのん", "かのん", "Kanon", "9c6ad8"},
                         {"桐生 みこと", "みこと", "Mikoto", "3cb371"}}};
    shape.playerName = "サンプル部長";
    return shape;
}

WorldShape WorldShape::Seeded(std::uint32_t seed) {
    // The draws go through the generator's raw output only: the standard distributions differ
    // between libraries, and the documents must not.
    std::mt19937 random(seed);
    std::vector<CharacterSeed> pool{{"藤宮 さくら", "さくら", "Sakura", "f4a6c0"}, {"早乙女 ゆず", "ゆず", "Yuzu", "f0c020"},
                                {"月島 しずく", "しずく", "Shizuku", "5a8fd8"}, {"柊 なつめ", "なつめ", "Natsume", "6abf69"},
                                {"綾瀬 りん", "りん", "Rin", "d84a4a"},         {"雨宮 ほのか", "ほのか", "Honoka", "b07ad8"},
                                {"東雲 あかり", "あかり", "Akari", "ff9f43"},   {"氷室 せいら", "せいら", "Seira", "7fd6f0"},
                                {"星野 みう", "みう", "Miu", "ffd1dc"}};
    // Fisher-Yates shuffle from the back: slot i swaps with one of slots 0 to i. The first six of
    // the nine then become the characters, so none appears twice.
    for (std::size_t i = pool.size() - 1; i > 0; --i) std::swap(pool[i], pool[random() % (i + 1)]);
    WorldShape shape;
    for (std::size_t c = 0; c < shape.characters.size(); ++c) shape.characters[c] = pool[c];
    // Each draw advances the shared generator, so reordering, adding or removing one changes the
    // later values for existing seeds.
    shape.characterBase = 10 + static_cast<int>(random() % 5) * 10;  // 10 to 50
    shape.staffBase = 200 + static_cast<int>(random() % 4) * 100;    // 200 to 500
    shape.itemBase = 1000 + static_cast<int>(random() % 4) * 1000;   // 1000 to 4000
    shape.avatarBase = 400 + static_cast<int>(random() % 4) * 400;   // past the default costume's 384
    // Steps of 5 from 120 to 195; at 150, a price of 25 becomes 37, as Price() divides whole
    // numbers.
    shape.pricePercent = 120 + static_cast<int>(random() % 16) * 5;
    shape.playerName = "別世界の部長";
    shape.userId = 2001 + static_cast<std::int64_t>(random() % 100);
    return shape;
}

}  // namespace Tools::SampleData
