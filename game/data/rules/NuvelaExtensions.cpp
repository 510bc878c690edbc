/*
 * Answers the game's rule questions by following IDs from the player's records to master rows,
 * mostly through NuvelaData, and comparing or combining what it finds. Lookups hand back held rows
 * or null, and the rules built on them test for null before going on, so a broken link ends in
 * null, false or 0. The story helpers build on one another, from the current step to its chapter's
 * last step and the costume tied to it. The two timers share one countdown that rereads the clock
 * on each tick. SetUserData alone writes state: the merged profile and the stored token.
 */
#include "game/data/rules/NuvelaExtensions.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/data/facade/NuvelaData.h"
#include "platform/lang/CombiningMarks.h"
#include "platform/lang/CompositeFormat.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/time/DateTimeEx.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Timer.h"

namespace Selvora::Scripts::Utility {

namespace Db = VxModule::Database;
namespace Users = VxModule::Database::Users;

using lang::DateTime;
using lang::TimeSpan;
using VxModule::Common::DateTimeEx;

namespace {

// These bounds are fixed here and not read from the master, so a chapter without a row numbered 10
// has no last step for LastEpisode to find.
constexpr std::int32_t FirstEpisodeNumber = 1;
constexpr std::int32_t LastEpisodeNumber = 10;

void LogMissing(const std::string& what) { engine::Debug::LogWarning("NuvelaExtensions: " + what); }

// Floor division for whole numbers of either sign.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    // Integer division truncates toward zero, so an inexact quotient with differing signs is one
    // too high: -150 / 100 gives -1 and is lowered to -2, while -200 / 100 stays -2. The
    // denominator must not be zero.
    std::int64_t quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
    return quotient;
}

}  // namespace

// ---- Story steps

NuvelaExtensions::Held<Db::ScenarioLevel> NuvelaExtensions::ScenarioLevel(
    const Users::UserCharacter& userCharacter) {
    return NuvelaData::MasterScenarioLevelData(userCharacter.ScenarioLevelID());
}

bool NuvelaExtensions::IsFirstEpisode(const Db::ScenarioLevel& scenarioLevel) {
    return scenarioLevel.Episode() == FirstEpisodeNumber;
}

bool NuvelaExtensions::IsLastEpisode(const Db::ScenarioLevel& scenarioLevel) {
    return scenarioLevel.Episode() == LastEpisodeNumber;
}

NuvelaExtensions::Held<Db::ScenarioLevel> NuvelaExtensions::Prev(const Db::ScenarioLevel& scenarioLevel) {
    // Goes by ID alone, without looking at the chapter, so from a first episode it yields whatever
    // row holds the preceding ID.
    return NuvelaData::MasterScenarioLevelData(scenarioLevel.ID() - 1);
}

NuvelaExtensions::Held<Db::ScenarioLevel> NuvelaExtensions::LastEpisode(
    const Held<Db::ScenarioLevel>& scenarioLevel) {
    // The null test must come first, because IsLastEpisode takes a reference. A null step comes
    // back as null, and a step already at the end is returned without a search.
    if (scenarioLevel == nullptr || IsLastEpisode(*scenarioLevel)) return scenarioLevel;
    return Db::HeldLookup::First(NuvelaData::MasterDataManager().Data(), &Db::MasterData::ScenarioLevels,
                                 [&](const Db::ScenarioLevel& step) {
                                     return step.Chapter() == scenarioLevel->Chapter() &&
                                            step.Episode() == LastEpisodeNumber;
                                 });
}

NuvelaExtensions::Held<Db::Episode> NuvelaExtensions::EpisodeData(const Db::ScenarioLevel& scenarioLevel,
                                                                  std::int32_t characterId) {
    return NuvelaData::MasterEpisodeData(scenarioLevel.Chapter(), scenarioLevel.Episode(), characterId);
}

bool NuvelaExtensions::IsEpisodeCleared(const Users::UserCharacter& userCharacter) {
    const Held<Db::ScenarioLevel> step = ScenarioLevel(userCharacter);
    if (step == nullptr) {
        LogMissing("no story step " + std::to_string(userCharacter.ScenarioLevelID()) + " of character " +
                   std::to_string(userCharacter.CharacterID()));
        return false;
    }
    // Both thresholds are inclusive and must hold together: a step asking for 100 and 50 is
    // cleared at 100 and 50, but not at 100 and 49.
    return userCharacter.FavorabilityRating() >= step->FavorabilityRating() &&
           userCharacter.DegreeOfContribution() >= step->DegreeOfContribution();
}

bool NuvelaExtensions::IsLastEpisodeCleared(const Users::UserCharacter& userCharacter) {
    const Held<Db::ScenarioLevel> step = ScenarioLevel(userCharacter);
    // A missing step gives false here without a log line, since IsEpisodeCleared, which would log
    // it, is then not reached.
    return step != nullptr && IsLastEpisode(*step) && IsEpisodeCleared(userCharacter);
}

std::string NuvelaExtensions::StoryTitle(const Db::ScenarioLevel& scenarioLevel) {
    // The position in the array is the placeholder's number, so the order matters: chapter 3,
    // episode 7 puts 3 into {0} and 7 into {1}.
    const std::string arguments[] = {std::to_string(scenarioLevel.Chapter()), std::to_string(scenarioLevel.Episode())};
    auto title = lang::CompositeFormat::Format(NuvelaData::LocalizeText("ClubStoryTitle"), arguments);
    // Faults are only logged; the text is still returned as it came out.
    if (title.HasFaults()) LogMissing("the text 'ClubStoryTitle' has placeholders it cannot fill");
    return std::move(title.Text);
}

NuvelaExtensions::Rows<Db::StillVoiceSetting> NuvelaExtensions::ScenarioStillVoiceSettings(
    const Users::UserCharacter& userCharacter) {
    return NuvelaData::StillVoiceSettings(userCharacter.ScenarioLevelID(), userCharacter.CharacterID());
}

// ---- Episode costumes

NuvelaExtensions::Held<Db::EpisodeAvatar> NuvelaExtensions::CurrentEpisodeAvatar(
    const Users::UserCharacter& userCharacter) {
    // Each lookup needs the row before it, so the chain stops at the first null. A character at
    // chapter 2, episode 3 is taken to chapter 2, episode 10, then to its own episode row there,
    // whose ID selects the costume.
    const Held<Db::ScenarioLevel> step = ScenarioLevel(userCharacter);
    if (step == nullptr) return nullptr;
    const Held<Db::ScenarioLevel> last = LastEpisode(step);
    if (last == nullptr) return nullptr;
    const Held<Db::Episode> episode = EpisodeData(*last, userCharacter.CharacterID());
    if (episode == nullptr) return nullptr;
    return Db::HeldLookup::First(
        NuvelaData::MasterDataManager().Data(), &Db::MasterData::EpisodeAvatars,
        [&](const Db::EpisodeAvatar& avatar) { return avatar.EpisodeBaseID() == episode->ID(); });
}

NuvelaExtensions::Rows<Db::EpisodeAvatarMaterial> NuvelaExtensions::Materials(
    const Db::EpisodeAvatar& episodeAvatar) {
    return NuvelaData::MasterEpisodeAvatarMaterials(episodeAvatar.ID());
}

bool NuvelaExtensions::IsEnoughMaterial(const Db::EpisodeAvatarMaterial& material) {
    const Held<Users::UserItem> held = NuvelaData::UserItemData(material.ItemID());
    // Holding exactly the amount asked for is enough. An item the player has no record of counts
    // as not enough, even if the material asks for 0.
    return held != nullptr && held->Value() >= material.Value();
}

bool NuvelaExtensions::IsEnoughMaterials(const Db::EpisodeAvatar& episodeAvatar) {
    const Rows<Db::EpisodeAvatarMaterial> materials = Materials(episodeAvatar);
    // Each row is dereferenced unchecked, so Materials must not hand out a null one.
    return std::all_of(
        materials.begin(), materials.end(),
        [](const Held<Db::EpisodeAvatarMaterial>& material) { return IsEnoughMaterial(*material); });
}

bool NuvelaExtensions::IsHoldEpisodeAvatar(const Db::EpisodeAvatar& episodeAvatar) {
    const auto& owned = NuvelaData::UserDataManager().UserProssessionAvatarData();
    // Either the whole record or the list inside it may be absent; both mean that nothing is
    // owned.
    if (!owned || !owned->UserProssessionAvatars()) return false;
    const auto& avatars = *owned->UserProssessionAvatars();
    return std::any_of(avatars.begin(), avatars.end(), [&](const Users::UserProssessionAvatar& avatar) {
        // Ownership is matched on the avatar the costume grants, not on the costume row's own ID.
        return avatar.AvatarID() == episodeAvatar.AvatarID();
    });
}

// ---- Staff and works

NuvelaExtensions::Rows<Db::WorkItem> NuvelaExtensions::WorkItems(const Db::Work& work) {
    return NuvelaData::MasterWorkItems(work.ID());
}

NuvelaExtensions::Held<Db::Item> NuvelaExtensions::ItemData(const Db::WorkItem& workItem) {
    return NuvelaData::MasterItemData(workItem.ItemID());
}

NuvelaExtensions::Held<Users::UserWork> NuvelaExtensions::UserWork(const Users::UserStaff& userStaff) {
    return NuvelaData::UserWorkDataFromID(userStaff.UserWorkID());
}

std::int32_t NuvelaExtensions::CountCurrentWorker(const Users::UserWork& userWork) {
    const auto& staff = NuvelaData::UserDataManager().UserStaffData();
    if (!staff || !staff->UserStaffs()) return 0;
    const auto& members = *staff->UserStaffs();
    // Staff point at the player's work record, so the match is on its ID and not on its WorkID,
    // which names the master work.
    return static_cast<std::int32_t>(
        std::count_if(members.begin(), members.end(),
                      [&](const Users::UserStaff& m) { return m.UserWorkID() == userWork.ID(); }));
}

std::int32_t NuvelaExtensions::RewardMoney(const Users::UserStaff& userStaff, const Held<Db::Work>& given) {
    // The staff row comes first because its rarity, together with the player's level for that
    // member, selects the level row. Whichever row is missing, the result is 0 with a log line.
    const Held<Db::Staff> staff = NuvelaData::MasterStaffData(userStaff.StaffID());
    if (staff == nullptr) {
        LogMissing("no master staff " + std::to_string(userStaff.StaffID()));
        return 0;
    }
    const Held<Db::StaffLevel> level = NuvelaData::MasterStaffLevelData(userStaff.Level(), staff->Rare());
    if (level == nullptr) {
        LogMissing("no staff level " + std::to_string(userStaff.Level()) + " of rarity " +
                   std::to_string(staff->Rare()));
        return 0;
    }
    Held<Db::Work> work = given;
    // Without a given work, the path runs from the staff member to the player's work record and on
    // to the master work, which carries the type and compensation needed below.
    if (work == nullptr) {
        const Held<Users::UserWork> assigned = UserWork(userStaff);
        work = assigned != nullptr ? NuvelaData::MasterWorkData(assigned->WorkID()) : nullptr;
        if (work == nullptr) {
            LogMissing("no work for staff " + std::to_string(userStaff.StaffID()));
            return 0;
        }
    }
    // The rate is held in 64 bits so that the product below is computed in 64 bits too. A rate of
    // 85 on a compensation of 55 gives 4675, which floors to 46.
    const std::int64_t rate =
        staff->StaffTypeID() == work->StaffTypeID() ? level->Specialty() : level->Disadvantage();
    const std::int64_t money = FloorDivide(rate * work->Compensation(), 100);
    // Limits the amount before narrowing, so a result beyond 32 bits stops at the nearest bound
    // instead of turning into an unrelated number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(money, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// ---- Countdowns

namespace {

// Whether a tick landing exactly on the end still shows (as zero) or already completes.
enum class AtEnd { Shows, Completes };

// The time left, `length - (now - start)`, at once and then every second of game time, until
// `end`; subscribed after the end, it completes right after its one value.
rx::Observable<TimeSpan> Countdown(DateTime start, DateTime end, TimeSpan length, AtEnd atEnd) {
    // The values are captured by copy because the lambda runs at subscription, after Countdown has
    // returned. The current time is read then as well, not when the countdown is built.
    return rx::Create<TimeSpan>([start, end, length, atEnd](rx::Observer<TimeSpan> observer) {
        const DateTime now = DateTimeEx::JpNow();
        // Sent before the end is checked, so a late subscriber gets a negative time: with a length
        // of 2 hours, subscribing 3 hours after the start gives -1 hour.
        observer.OnNext(length - (now - start));
        if (now > end) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        // Returning the interval's subscription lets the subscriber stop the ticks by disposing of
        // it.
        return rx::Interval(1.0).Subscribe([observer, start, end, length, atEnd](std::int64_t) {
            // Reading the clock again, rather than taking off one second per tick, keeps a late
            // tick from adding a lasting error.
            const DateTime tick = DateTimeEx::JpNow();
            // The modes differ only for a tick exactly at the end: Shows sends zero and completes
            // on a later tick, while Completes finishes without sending that zero.
            const bool over = atEnd == AtEnd::Shows ? end < tick : end <= tick;
            if (over) {
                observer.OnCompleted();
            } else {
                observer.OnNext(length - (tick - start));
            }
        });
    });
}

}  // namespace

rx::Observable<TimeSpan> NuvelaExtensions::WorkingTimerAsObservable(const Users::UserStaff& userStaff) {
    const DateTime start = userStaff.StartDays();
    const DateTime end = userStaff.EndDays();
    // Taking the length from the same two dates makes the time left reach zero exactly at the end.
    return Countdown(start, end, end - start, AtEnd::Shows);
}

rx::Observable<TimeSpan> NuvelaExtensions::PuzzleRecoveryTimerAsObservable(
    const Users::UserStaff& userStaff) {
    const DateTime start = userStaff.PuzzleStartDays();
    const TimeSpan length = TimeSpan::FromHours(2);
    // Held to the calendar's end: a server time in its last two hours must not throw.
    const DateTime recovery = start > DateTime::MaxValue() - length ? DateTime::MaxValue() : start + length;
    // The length stays 2 hours even when recovery is capped: a start 1 hour before the calendar's
    // end would complete with 1 hour still showing.
    return Countdown(start, recovery, length, AtEnd::Completes);
}

// ---- Profile

void NuvelaExtensions::SetUserData(Db::UserDataManager& manager, const Users::UserData& userData) {
    manager.Set(userData);
    const std::optional<std::string>& token = userData.OneTimeToken();
    // An empty token is treated like an absent one, so it cannot overwrite the stored token.
    if (token && !token->empty()) {
        engine::PlayerPrefs::SetString(Settings::PrefKey::UserToken, *token);
    } else {
        engine::Debug::LogWarning(
            "NuvelaExtensions: the answer carries no one-time token; the stored one is kept");
    }
}

void NuvelaExtensions::SetUserData(Db::UserDataManager& manager,
                                   const std::optional<Users::UserData>& userData) {
    if (!userData) {
        engine::Debug::LogWarning("NuvelaExtensions: the answer carries no profile; nothing is merged");
        return;
    }
    SetUserData(manager, *userData);
}

// ---- Text input

bool NuvelaExtensions::IsDisplayable(char16_t character) {
    // The range covers both halves of a pair, and units are judged singly, so a character beyond
    // the basic plane is refused whole: U+1F600 arrives as D83D and DE00, and both fail.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return !surrogate && !lang::CombiningMarks::Contains(character);
}

}  // namespace Selvora::Scripts::Utility
