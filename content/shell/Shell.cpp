/*
 * Runs the registration of each shell part on the same engine, so one call makes their templates
 * and scenes available. The boot scene is not among them and needs its own call.
 */
#include "content/shell/Shell.h"

#include "content/kit/Chrome.h"
#include "content/shell/Messages.h"
#include "content/shell/Missions.h"
#include "content/shell/home/Home.h"
#include "content/kit/Panels.h"
#include "content/shell/menu/Menu.h"
#include "content/kit/RewardPanels.h"
#include "content/shell/login/LoginBonus.h"
#include "content/shell/Presents.h"
#include "content/shell/title/Title.h"
#include "content/shell/tutorial/Tutorial.h"

namespace Content::Shell {

void Register(engine::Engine& engine) {
    Chrome::Register(engine);
    Panels::Register(engine);
    RewardPanels::Register(engine);
    Missions::Register(engine);
    Presents::Register(engine);
    Messages::Register(engine);
    Title::Register(engine);
    Menu::Register(engine);
    // Home's scene loads the popups entered here when it is built.
    Login::Register(engine);
    Home::Register(engine);
    Tutorial::Register(engine);
}

}  // namespace Content::Shell
