#pragma once

#include <memory>

#include "game/data/gacha/BannerData.h"

namespace Selvora::Scripts::Scene {

// What the home scene asks of its banner list, whose component the shop builds above the shell:
// the home scene instantiates the list's template and hands it the banners of the day check.
class IBannerList {
public:
    virtual ~IBannerList() = default;
    // Sets the list's banner data with a forced notice; null is ignored.
    virtual void ShowBannerData(std::shared_ptr<const VxModule::Database::BannerData> data) = 0;

protected:
    IBannerList() = default;
    IBannerList(const IBannerList&) = default;
    IBannerList& operator=(const IBannerList&) = default;
};

}  // namespace Selvora::Scripts::Scene
