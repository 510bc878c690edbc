#pragma once

#include <optional>

namespace QuennelFramework::Utilities::iOS {

// The split of a canvas along the safe area: a bottom band, the contents between, a top band.
// The canvas component that lays its children out along these limits comes with the UI layer;
// this is the arithmetic it runs on.
class SafeAreaCanvas {
public:
    // The band limits as fractions of the height, from the bottom of the screen.
    struct Bands {
        // The bottom band spans 0 to Bottom, the contents Bottom to Top, the top band Top to 1.
        float Bottom = 0;
        float Top = 1;
    };

    // y / H and (y + height) / H, of SafeArea's rectangle over the native height H of the first
    // display; nothing (leave the layout alone) unless SafeArea says this is a safe-area
    // platform. The left and right insets are not used.
    static std::optional<Bands> CalculateBands();
};

}  // namespace QuennelFramework::Utilities::iOS
