#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Tutorial {

// The tutorial scene with its controller, and the character picker and detail the tutorial's
// character step opens.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Tutorial
