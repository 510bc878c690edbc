#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/BannerData.h"
#include "game/data/gacha/GachaData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The home scene's day check: banners and the gacha line-up when the answer carries them, and
// whether the game day has turned since the login.
class CheckDateChangeResponse : public ApiResponseBase {
public:
    // Fails as well when "LoginFlg" is missing or not a boolean.
    explicit CheckDateChangeResponse(std::string_view body)
        : CheckDateChangeResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // The player must log in again.
    bool LoginFlg() const { return loginFlg_; }
    // None when the answer does not carry it.
    const std::shared_ptr<const Database::BannerData>& BannerData() const { return bannerData_; }
    // None when the answer does not carry it.
    const std::shared_ptr<const Database::GachaData>& GachaData() const { return gachaData_; }

private:
    explicit CheckDateChangeResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::BannerData> bannerData_;
    std::shared_ptr<const Database::GachaData> gachaData_;
    bool loginFlg_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
