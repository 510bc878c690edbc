#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/manager/UserDataManager.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserCharacter.h"
#include "game/data/users/UserData.h"
#include "game/data/users/UserStaff.h"
#include "game/data/users/UserWork.h"
#include "platform/lang/DateTime.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Utility {

// The game's shared rules, as operations on the records they concern. They read through
// NuvelaData and change nothing, except SetUserData; the rows they return are held as the
// facade's are. A rule that needs a row the data lacks (the
// character's story step, the staff member's master rows, a work) answers none, false or 0 and
// logs what was missing.
class NuvelaExtensions {
public:
    template <class Row>
    using Held = VxModule::Database::Held<Row>;
    template <class Row>
    using Rows = VxModule::Database::HeldRows<Row>;

    NuvelaExtensions() = delete;

    // ---- Story steps (a step is one ScenarioLevel: episodes 1 to 10 of a chapter)
    // The character's current step; null when the master has none.
    static Held<VxModule::Database::ScenarioLevel> ScenarioLevel(
        const VxModule::Database::Users::UserCharacter& userCharacter);
    static bool IsFirstEpisode(const VxModule::Database::ScenarioLevel& scenarioLevel);
    static bool IsLastEpisode(const VxModule::Database::ScenarioLevel& scenarioLevel);
    // The step whose ID is one less; null when none.
    static Held<VxModule::Database::ScenarioLevel> Prev(
        const VxModule::Database::ScenarioLevel& scenarioLevel);
    // The last step of the chapter (the step itself when it is the last); null when none.
    static Held<VxModule::Database::ScenarioLevel> LastEpisode(
        const Held<VxModule::Database::ScenarioLevel>& scenarioLevel);
    // The character's episode row of the step; null when none.
    static Held<VxModule::Database::Episode> EpisodeData(
        const VxModule::Database::ScenarioLevel& scenarioLevel, std::int32_t characterId);
    // Both points of the character at least those of its current step.
    static bool IsEpisodeCleared(const VxModule::Database::Users::UserCharacter& userCharacter);
    static bool IsLastEpisodeCleared(const VxModule::Database::Users::UserCharacter& userCharacter);
    // "ClubStoryTitle" filled with the chapter ({0}) and the episode ({1}).
    static std::string StoryTitle(const VxModule::Database::ScenarioLevel& scenarioLevel);
    static Rows<VxModule::Database::StillVoiceSetting> ScenarioStillVoiceSettings(
        const VxModule::Database::Users::UserCharacter& userCharacter);

    // ---- Episode costumes
    // The costume earned by the last episode of the character's current chapter; null when a
    // link of the chain is missing.
    static Held<VxModule::Database::EpisodeAvatar> CurrentEpisodeAvatar(
        const VxModule::Database::Users::UserCharacter& userCharacter);
    static Rows<VxModule::Database::EpisodeAvatarMaterial> Materials(
        const VxModule::Database::EpisodeAvatar& episodeAvatar);
    static bool IsEnoughMaterial(const VxModule::Database::EpisodeAvatarMaterial& material);
    // True for a costume without materials.
    static bool IsEnoughMaterials(const VxModule::Database::EpisodeAvatar& episodeAvatar);
    static bool IsHoldEpisodeAvatar(const VxModule::Database::EpisodeAvatar& episodeAvatar);

    // ---- Staff and works
    static Rows<VxModule::Database::WorkItem> WorkItems(const VxModule::Database::Work& work);
    static Held<VxModule::Database::Item> ItemData(const VxModule::Database::WorkItem& workItem);
    // The player's work record the staff member is assigned to; null when none.
    static Held<VxModule::Database::Users::UserWork> UserWork(
        const VxModule::Database::Users::UserStaff& userStaff);
    static std::int32_t CountCurrentWorker(const VxModule::Database::Users::UserWork& userWork);
    // The money the staff member earns on the work (by default the work it is assigned to): the
    // floor of rate x compensation / 100, in whole numbers, the rate being the level row's
    // Specialty on a work of the staff member's own type and its Disadvantage otherwise.
    static std::int32_t RewardMoney(const VxModule::Database::Users::UserStaff& userStaff,
                                    const Held<VxModule::Database::Work>& work = nullptr);

    // ---- Countdowns on Japan time: the time left at once, then every second of game time
    // The work's: completes at once when its end has passed, else on the first tick after it (a
    // tick at the end instant itself still gives zero).
    static rx::Observable<lang::TimeSpan> WorkingTimerAsObservable(
        const VxModule::Database::Users::UserStaff& userStaff);
    // The 2-hour rest after a puzzle battle: completes on the first tick at or after its end.
    static rx::Observable<lang::TimeSpan> PuzzleRecoveryTimerAsObservable(
        const VxModule::Database::Users::UserStaff& userStaff);

    // ---- Profile
    // Merges the answer's profile, then stores its one-time token under "UserToken" when it
    // carries one: an answer without a token keeps the stored one, which the next request needs.
    static void SetUserData(VxModule::Database::UserDataManager& manager,
                            const VxModule::Database::Users::UserData& userData);
    // An answer without a profile changes nothing (logged).
    static void SetUserData(VxModule::Database::UserDataManager& manager,
                            const std::optional<VxModule::Database::Users::UserData>& userData);

    // ---- Server answers
    // Declared here, defined with the transport whose dialogs and envelope they use: include
    // "game/server/pipeline/DoAipResponse.h" to call them. T is a response type (a
    // ResultResponse).
    template <class T>
    using AnswerAction = std::function<void(const T&)>;

    // The answer pipeline: OnMaintenanceCheck, OnResponseError, OnResultError, OnResultSuccess,
    // then every failure ends the stream with a plain completion (and a log line).
    template <class T>
    static rx::Observable<T> DoAipResponse(const rx::Observable<T>& source, AnswerAction<T> onSuccess,
                                           AnswerAction<T> onResultError = {},
                                           AnswerAction<T> onResponseError = {});
    template <class T>
    static rx::Observable<T> OnMaintenanceCheck(const rx::Observable<T>& source);
    template <class T>
    static rx::Observable<T> OnResponseError(const rx::Observable<T>& source, AnswerAction<T> onResponseError);
    template <class T>
    static rx::Observable<T> OnResultError(const rx::Observable<T>& source, AnswerAction<T> onResultError);
    template <class T>
    static rx::Observable<T> OnResultSuccess(const rx::Observable<T>& source, AnswerAction<T> onSuccess);
    template <class T>
    static auto AsResultResponse(const rx::Observable<T>& source);

    // ---- Text input
    // Whether one typed UTF-16 unit may stand in the player's name: not a combining mark and not
    // half of a surrogate pair.
    static bool IsDisplayable(char16_t character);
};

}  // namespace Selvora::Scripts::Utility
