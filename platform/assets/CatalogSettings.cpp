/*
 * Gives the settings their default content root, taken from QX_CONTENT_DIR.
 */
#include "platform/assets/CatalogSettings.h"

namespace assets {

std::filesystem::path CatalogSettings::DefaultContentRoot() { return QX_CONTENT_DIR; }

}  // namespace assets
