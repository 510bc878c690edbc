/*
 * Looks up the localised game title once and hands out that same string afterwards.
 */
#include "game/data/shared/AppData.h"

#include "game/data/facade/NuvelaData.h"

namespace Selvora::Scripts::Settings {

const std::string& AppData::APP_NAME_FULL() {
    static const std::string name = Utility::NuvelaData::LocalizeText("GameTitle");
    return name;
}

}  // namespace Selvora::Scripts::Settings
