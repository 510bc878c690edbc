#include "content/shell/Shell.h"

#include "content/shell/Chrome.h"
#include "content/shell/Messages.h"
#include "content/shell/Missions.h"
#include "content/shell/Panels.h"
#include "content/shell/Presents.h"
#include "content/shell/title/Title.h"

namespace Content::Shell {

void Register(engine::Engine& engine) {
    Chrome::Register(engine);
    Panels::Register(engine);
    Missions::Register(engine);
    Presents::Register(engine);
    Messages::Register(engine);
    Title::Register(engine);
}

}  // namespace Content::Shell
