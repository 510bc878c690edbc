#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Presents {

inline constexpr const char* PresentListRowPath = "UI/Present/PresentListRow";

// The present box scene ("PresentScene" with its list "Contents" and "AllReceiptButton") and its
// row ("Icon", "Chara", "Name", "Period", "ReceiptButton").
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Presents
