#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/master/characters/Character.h"
#include "game/data/shared/ApiRequestBase.h"
#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"

namespace Selvora::Scripts::Utility {

// App-wide helpers: the identity of every request, the support mail, links, character names,
// the game's enumerations and the naming of the featured characters' voice clips.
class Nuvela {
public:
    Nuvela() = delete;

    // Minutes in which one character ticket refills.
    static constexpr std::int32_t CharaTicketRecoveryTime = 120;
    static constexpr std::string_view NEW_LINE_STRING = "\n";
    static constexpr std::string_view CAUTION_STATEMENT =
        "------------------------------------------------------------------------\n";

    enum class TermType : std::int32_t {
        Contents = 0,
        PrivacyPolicy = 1,
        Shikin = 2,
        Tokusyou = 3,
        ExchangePrecaution = 4,
    };
    enum class StaffUpdateType : std::int32_t {
        LimitBreak = 0,
        LevelUp = 1,
        LevelUp_Power = 2,
        LevelUp_Intel = 3,
        LevelUp_Charm = 4,
        LevelUp_Tech = 5,
    };
    // Not in the order of the master characters' IDs (see VoiceSe::ShortCharaNames).
    enum class Character : std::int32_t {
        pelwin = 0,
        dorimo = 1,
        sorane_mito = 2,
        kuwabe_lina = 3,
        tebisa_rumo = 4,
        empty = 5,
    };
    enum class SortOrder : std::int32_t {
        Asc = 0,
        Desc = 1,
    };
    enum class SortType : std::int32_t {
        ID = 0,
        CostumeName = 1,
        Genre = 2,
        Rarity = 3,
        ShopPrice = 4,
        ExchangeNumber = 5,
        CharmValue = 6,
    };

    // The voice clips of the featured characters.
    class VoiceSe {
    public:
        VoiceSe() = delete;

        static constexpr std::string_view CommonCommonFileName = "common_common";
        // Indexed by master character ID - 1.
        static constexpr std::array<std::string_view, 5> ShortCharaNames = {"smto", "drmo", "pwln", "kwli",
                                                                            "tbrm"};

        enum class Code : std::int32_t {
            Cosbase_Wellcome = 1,
            Cosbase_ThankYou = 2,
            PuzzleButtle_Ready = 3,
            PuzzleButtle_Go = 4,
            PuzzleButtle_TimeUp = 5,
            PuzzleButtle_CountDown_5 = 6,
            PuzzleButtle_CountDown_4 = 7,
            PuzzleButtle_CountDown_3 = 8,
            PuzzleButtle_CountDown_2 = 9,
            PuzzleButtle_CountDown_1 = 10,
            Home_LoginBonus = 11,
            TapGame_LevelUp = 12,
            Staff_LevelUp = 13,
            Staff_LimitBreak = 14,
            TapGame_LevelUpCongrats = 15,
            Shop_ThankYou = 16,
            Title_Nuvela = 17,
            Puzzle_Start = 18,
            DressUp_Jingle = 19,
            DressUp_Change = 20,
            DressUp_Cute = 21,
            DressUp_Question_1 = 22,
            DressUp_Question_2 = 23,
        };

        // "<spell>/common_common_<short name>_<code, 3 digits>", below the voices' root; logged.
        // Without a character, one of the five is drawn from the engine's random generator. The
        // spell is the character's own, else its master row's. Empty (logged) for a character
        // outside the five or one without a spell.
        static std::string FileName(Code code, const VxModule::Database::Character* character);
    };

    // The stored identity: "UserId" as decimal text and "UserUid" (0 and empty when absent).
    static VxModule::Network::Ids SavedIds();
    // The stored "UserToken" (empty when absent).
    static VxModule::Network::OneTimeToken SavedOneTimeToken();
    // A request base with the stored identity and token, read afresh at each call so a request
    // made after an answer carries the token that answer handed out.
    static VxModule::Network::Apis::ApiRequestBase RequestBase();

    // Opens a mail to the support address with the game's title as subject and, as body, the
    // stored uid and the device's model, system, application version and language.
    static void OpenMailer();
    // Opens an https link; refuses (false, logged by scheme and host) anything else.
    static bool OpenURL(std::string_view url);

    // The localised text of the enumeration name (decimal digits for a number outside it).
    static std::string CharacterName(Character character);
    // The enumeration name itself (empty for a number outside it); model names use it.
    static std::string_view CharacterEnumName(Character character);
};

}  // namespace Selvora::Scripts::Utility
