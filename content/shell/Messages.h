#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Messages {

inline constexpr const char* MessageListRowLPath = "UI/Message/MessageListRow_L";
inline constexpr const char* MessageListRowRPath = "UI/Message/MessageListRow_R";

// The message scene ("MessageScene" with its title "Title" and the scroll view "Scroll", whose
// content is "Contents") and its two rows ("Icon", "Message"): the left one carries a rich text
// label, the right one a plain text.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Messages
