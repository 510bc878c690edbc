#pragma once

namespace engine {
class Engine;
}

namespace Content::Devtools {

// The developer tools' content: the debug console's initialiser and hook templates, the test
// scene and the sample scenes with their templates.
void Register(engine::Engine& engine);

}  // namespace Content::Devtools
