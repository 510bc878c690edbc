#include "content/shell/Shell.h"

#include "content/shell/Chrome.h"
#include "content/shell/Missions.h"
#include "content/shell/home/Home.h"
#include "content/shell/Panels.h"
#include "content/shell/login/LoginBonus.h"
#include "content/shell/title/Title.h"

namespace Content::Shell {

void Register(engine::Engine& engine) {
    Chrome::Register(engine);
    Panels::Register(engine);
    Missions::Register(engine);
    Title::Register(engine);
    Login::Register(engine);
    Home::Register(engine);
}

}  // namespace Content::Shell
