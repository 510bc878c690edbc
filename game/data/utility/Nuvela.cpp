/*
 * Gathers helpers that read stored preferences, build texts from them and hand links to the
 * application. The request base is put together from the saved ids and the saved token. The
 * support mail is composed as plain text and only then escaped into a mailto link, while OpenURL
 * admits links by its own checks. Voice file names and character names are built from fixed tables
 * plus the master and localised data of NuvelaData.
 */
#include "game/data/utility/Nuvela.h"

#include <cstdio>
#include <string>

#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/AppData.h"
#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Utility {

namespace {

using Settings::PrefKey;

// Percent-encoding of a data string (RFC 3986): the unreserved characters stay, every other byte
// of the UTF-8 text becomes "%XX".
std::string EscapeDataString(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, because a negative char would give a negative index into Hex. Byte 0xE3
        // becomes "%E3" and a newline "%0A".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace

std::string Nuvela::VoiceSe::FileName(Code code, const VxModule::Database::Character* character) {
    std::int32_t index = 0;
    std::optional<std::string> spell;
    if (character != nullptr) {
        index = character->ID() - 1;
        spell = character->Spell();
        // Only an absent spell falls back to the master row; one that is present but empty is kept
        // and refused below.
        if (!spell) {
            const auto master = NuvelaData::MasterCharacterData(character->ID());
            if (master != nullptr) spell = master->Spell();
        }
    } else {
        index = engine::Random::Current().Range(0, static_cast<std::int32_t>(ShortCharaNames.size()));
        // IDs start at 1 and the table at 0, so index 2 means character 3, "pwln".
        const auto master = NuvelaData::MasterCharacterData(index + 1);
        if (master != nullptr) spell = master->Spell();
    }
    // Guards the table access below: ID 0 gives index -1 and ID 6 gives index 5, both outside the
    // five names.
    if (index < 0 || index >= static_cast<std::int32_t>(ShortCharaNames.size())) {
        engine::Debug::LogWarning("Nuvela.VoiceSe: no voices of character " + std::to_string(index + 1));
        return {};
    }
    // Also reached when no master row was found. The empty result makes a voice load fail rather
    // than ask for a wrong path.
    if (!spell || spell->empty()) {
        engine::Debug::LogWarning("Nuvela.VoiceSe: character " + std::to_string(index + 1) + " has no spell");
        return {};
    }
    char number[16];
    std::snprintf(number, sizeof number, "%03d", static_cast<int>(code));
    // Character 3 with code 7 gives "<spell>/common_common_pwln_007".
    std::string name = *spell + "/" + std::string(CommonCommonFileName) + "_" +
                       std::string(ShortCharaNames[static_cast<std::size_t>(index)]) + "_" + number;
    engine::Debug::Log(name);
    return name;
}

VxModule::Network::Ids Nuvela::SavedIds() {
    // The id is stored as a number but Ids takes text, so an absent one becomes "0" rather than an
    // empty string.
    return VxModule::Network::Ids(std::to_string(engine::PlayerPrefs::GetInt(PrefKey::UserId)),
                                  engine::PlayerPrefs::GetString(PrefKey::UserUid));
}

VxModule::Network::OneTimeToken Nuvela::SavedOneTimeToken() {
    VxModule::Network::OneTimeToken token;
    token.Token = engine::PlayerPrefs::GetString(PrefKey::UserToken);
    return token;
}

VxModule::Network::Apis::ApiRequestBase Nuvela::RequestBase() {
    VxModule::Network::Apis::ApiRequestBase request;
    request.Ids = SavedIds();
    request.OneTimeToken = SavedOneTimeToken();
    return request;
}

void Nuvela::OpenMailer() {
    const engine::Application& app = engine::Application::Current();
    std::string body;
    body += NEW_LINE_STRING;
    body += NEW_LINE_STRING;
    // The statement ends in its own newline, so the one added next leaves a blank line under the
    // rule.
    body += CAUTION_STATEMENT;
    body += NEW_LINE_STRING;
    // The value shown is the text stored as UserUid, not the number stored as UserId.
    body += "UserID   : " + engine::PlayerPrefs::GetString(PrefKey::UserUid) + std::string(NEW_LINE_STRING);
    body += "Device   : " + app.deviceModel() + std::string(NEW_LINE_STRING);
    body += "OS       : " + app.operatingSystem() + std::string(NEW_LINE_STRING);
    body += "Ver      : " + app.version() + std::string(NEW_LINE_STRING);
    body += "Language : " + app.systemLanguage() + std::string(NEW_LINE_STRING);

    // Subject and body are escaped separately, since a raw "&" or newline in a device name or
    // title would break the link's fields apart. The "&body=" between them must stay unescaped.
    const std::string link = "mailto:" + std::string(Settings::AppData::MAIL_ADDRESS_SUPPORT) +
                             "?subject=" + EscapeDataString(Settings::AppData::APP_NAME_FULL()) +
                             "&body=" + EscapeDataString(body);
    engine::Application::Current().OpenURL(link);
}

bool Nuvela::OpenURL(std::string_view url) {
    static constexpr std::string_view Scheme = "https://";
    bool https = url.size() > Scheme.size();
    for (std::size_t i = 0; https && i < Scheme.size(); ++i) {
        const char c = url[i];
        https = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == Scheme[i];
    }
    // A host must follow, and nothing in the link may be a space or a control character.
    https = https && url[Scheme.size()] != '/';
    for (std::size_t i = 0; https && i < url.size(); ++i) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 text, above the limit; as signed chars
        // they would be negative and refused.
        https = static_cast<unsigned char>(url[i]) > 0x20 && url[i] != 0x7F;
    }
    if (!https) {
        engine::Debug::LogWarning("Nuvela: only https links are opened; refused " +
                                  engine::Application::SchemeAndHost(url));
        return false;
    }
    engine::Application::Current().OpenURL(url);
    return true;
}

std::string_view Nuvela::CharacterEnumName(Character character) {
    switch (character) {
        case Nuvela::Character::pelwin:
            return "pelwin";
        case Nuvela::Character::dorimo:
            return "dorimo";
        case Nuvela::Character::sorane_mito:
            return "sorane_mito";
        case Nuvela::Character::kuwabe_lina:
            return "kuwabe_lina";
        case Nuvela::Character::tebisa_rumo:
            return "tebisa_rumo";
        case Nuvela::Character::empty:
            return "empty";
    }
    // Reached by a number cast from outside the enumeration. This empty view differs from the
    // enumerator empty, whose name is the text "empty".
    return {};
}

std::string Nuvela::CharacterName(Character character) {
    const std::string_view key = CharacterEnumName(character);
    // A number without a name is looked up by its digits, so 9 asks for the text of "9".
    return NuvelaData::LocalizeText(key.empty() ? std::to_string(static_cast<std::int32_t>(character))
                                                : std::string(key));
}

}  // namespace Selvora::Scripts::Utility
