#include "content/shell/Shell.h"

#include "content/shell/Chrome.h"

namespace Content::Shell {

void Register(engine::Engine& engine) { Chrome::Register(engine); }

}  // namespace Content::Shell
