/*
 * Saves and loads the stage and user records as JSON text in PlayerPrefs, and offers the updates
 * and the orb stream built on them. An update changes Data in memory first and then calls
 * SaveAsObservable, so the new value is what gets stored. Store and Restore do their work during
 * the call itself; the observable they return only reports the outcome.
 */
#include <exception>
#include <string>

#include "devtools/samples/hook/RecordJson.h"
#include "devtools/samples/hook/StageRecord.h"
#include "devtools/samples/hook/UserRecord.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/DistinctUntilChanged.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Where.h"

namespace Tutorial::Step3_Hook::Hook {

namespace {

// Both records keep their own JSON form instead of the framework's binary one.
template <class Data>
rx::Observable<rx::Unit> Store(std::string_view key, const Data& data) {
    // SetString alone changes the store in memory; Save is what writes it out.
    engine::PlayerPrefs::SetString(key, RecordJson::Write(data));
    engine::PlayerPrefs::Save();
    return rx::Return(rx::Unit{});
}

template <class Data>
rx::Observable<rx::Unit> Restore(std::string_view key, Data& data) {
    // Nothing stored yet, as on a first run, counts as a successful load and leaves the data as it
    // is.
    if (!engine::PlayerPrefs::HasKey(key)) return rx::Return(rx::Unit{});
    try {
        // Reads into a copy, so an exception halfway leaves the record untouched. The copy starts
        // from the current data, not from a blank one, so fields the text lacks keep their values.
        Data read = data;
        RecordJson::Read(engine::PlayerPrefs::GetString(key), read);
        data = std::move(read);
    } catch (...) {
        // The failure reaches the subscriber through the stream instead of escaping from the call.
        return rx::Throw<rx::Unit>(std::current_exception());
    }
    return rx::Return(rx::Unit{});
}

}  // namespace

rx::Observable<rx::Unit> StageRecord::Saving(std::function<void(lang::BinaryWriter&)>) { return Store(SaveKey, Data); }
rx::Observable<rx::Unit> StageRecord::Loading(std::function<void(lang::BinaryReader&)>) { return Restore(SaveKey, Data); }
rx::Observable<rx::Unit> UserRecord::Saving(std::function<void(lang::BinaryWriter&)>) { return Store(SaveKey, Data); }
rx::Observable<rx::Unit> UserRecord::Loading(std::function<void(lang::BinaryReader&)>) { return Restore(SaveKey, Data); }

rx::Observable<rx::Unit> StageRecord::UpdateSelectedStageAsObservable(const Stage& stage) {
    Data.LastSelectedStage = stage;
    return SaveAsObservable();
}

rx::Observable<rx::Unit> StageRecord::UpdateStageScoreAsObservable(const std::string& stagePath, int score) {
    // A score that does not beat the held one changes nothing in the list, yet the record is still
    // saved and the unit still comes.
    Data.UpdateScore(stagePath, score);
    return SaveAsObservable();
}

// Polls the field, so direct writes to Data.Orb are noticed too. Negative values are dropped
// before the comparison: readings of 5, 5, -1, 5, 7 come out as 5, 7.
rx::Observable<int> UserRecord::OrbAsObservable() const {
    const lang::LifeToken::Watcher alive = life_.Watch();
    const UserRecord* self = this;
    // The life check must stay ahead of the Select, which reads through a raw pointer. Once the
    // record is gone the stream falls silent but does not complete.
    return rx::Interval(0.01)
        .Where([alive](std::int64_t) { return !alive.expired(); })
        .Select([self](std::int64_t) { return self->Data.Orb; })
        .Where([](int orb) { return orb >= 0; })
        .DistinctUntilChanged();
}

// The argument is a change, not a new total: with 10 held, -3 stores 7 and the stream gives 7.
rx::Observable<int> UserRecord::OrbUpdateAsObservable(int value) {
    Data.Orb += value;
    return SaveAsObservable().Select([this](rx::Unit) { return Data.Orb; });
}

}  // namespace Tutorial::Step3_Hook::Hook
