#pragma once

#include <string>
#include <string_view>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

class AppData {
public:
    AppData() = delete;

    // The localised "GameTitle", looked up at the first call and kept for the rest of the run.
    static const std::string& APP_NAME_FULL();
    // The outside addresses are settings of this build. Links open through Nuvela::OpenURL, which
    // opens https links only; the support address is the one mail link (Nuvela::OpenMailer).
    static constexpr std::string_view URL_OFFICIAL_HOME_PAGE = "https://cosplay-club.example/";
    static constexpr std::string_view URL_OFFICIAL_TWITTER = "https://social.example/cosplay_club";
    static constexpr std::string_view URL_OFFICIAL_HELP = "https://cosplay-club.example/help/";
    static constexpr std::string_view URL_NOTICE_PAGE = "https://cosplay-club.example/news/";
    static constexpr std::string_view MAIL_ADDRESS_SUPPORT = "support@cosplay-club.example";
    // The support mail address again, under the name the contact button reads.
    static constexpr std::string_view URL_CONTACT_US = MAIL_ADDRESS_SUPPORT;
};

}  // namespace Selvora::Scripts::Settings
