#pragma once

#include <cstdint>
#include <string_view>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

class AppSettings {
public:
    AppSettings() = delete;

    // SetUp warns while this is on.
    static constexpr bool IsDebugBuild = true;
    // The item shop lists the master items whose own ShopFlg equals this and whose Dia is above 0.
    static constexpr std::int32_t ShopFlg = 1;
    // Places on the character list; those beyond the released characters are placeholders.
    static constexpr std::int32_t MaxCharacter = 6;
    // Seconds of a puzzle battle, handed to each stage.
    static constexpr std::int32_t PuzzleTimeLimit = 60;
    // Gacha tickets, or dia, for one draw (times the number of draws).
    static constexpr std::int32_t GachaTicketValue = 300;
    static constexpr std::int32_t GachaDiaValue = 300;
    // Kept with the game's constants; nothing consults them.
    static constexpr std::int32_t SpFlg = 1;
    static constexpr std::int32_t LimitBreakeNum = 4;

    // Writes "Warning Is Debug Mode" to the log at error level while IsDebugBuild is on. No start-up
    // step calls it.
    static void SetUp();

    // The costume categories, the values of Avatar::AvatarType.
    enum class AvatarType : std::int32_t {
        Set = 1,
        Tops = 2,
        Bottoms = 3,
        Shoes = 4,
        Accessory = 5,
        Skin = 6,
        Others = 7,
    };

    // The values of StillVoiceSetting::CategoryID.
    struct StillVoiceCategory {
        static constexpr std::int32_t Episode = 1;
        static constexpr std::int32_t BillingEp = 2;
        static constexpr std::int32_t StillVoice = 3;
        static constexpr std::int32_t Still = 4;
        static constexpr std::int32_t Voice = 5;
    };

    // The names under which the game looks master item types up (ItemType::Name).
    struct ItemTypeName {
        static constexpr std::string_view Money = "Money";
        static constexpr std::string_view Dia = "Dia";
        static constexpr std::string_view OrderCard = "OrderCard";
        static constexpr std::string_view ClubTicket = "ClubTicket";
        static constexpr std::string_view TicketRecovery = "TicketRecovery";
        static constexpr std::string_view PuzzleRecovery = "3MatchRecovery";
        static constexpr std::string_view WorkTimeSaving = "WorkTimeSaving";
        static constexpr std::string_view CharacterChange = "CharacterChange";
        static constexpr std::string_view TapTimeSaving = "TapTimeSaving";
        static constexpr std::string_view Present = "Present";
        static constexpr std::string_view AvatarMaterial = "AvatarMaterial";
        static constexpr std::string_view Charm = "Charm";
        static constexpr std::string_view LimitBreak = "LimitBreak";
        static constexpr std::string_view CharacteristicRed = "CharacteristicRed";
        static constexpr std::string_view CharacteristicBlue = "CharacteristicBlue";
        static constexpr std::string_view CharacteristicGreen = "CharacteristicGreen";
        static constexpr std::string_view CharacteristicYellow = "CharacteristicYellow";
        static constexpr std::string_view Staff = "Staff";
        static constexpr std::string_view WorkExp = "WorkExp";
        static constexpr std::string_view CharmExp = "CharmExp";
        static constexpr std::string_view GachaTicket = "GachaTicket";
    };
};

}  // namespace Selvora::Scripts::Settings
