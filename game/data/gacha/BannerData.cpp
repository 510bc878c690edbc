/*
 * Reads the banner list and, separately, whether its key was sent, since the list alone cannot
 * show an omission.
 */
#include "game/data/gacha/BannerData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

BannerData::BannerData(const Dravo::Json::JsonNode& root)
    : banners_(CollectionReading::Read<Banner>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
