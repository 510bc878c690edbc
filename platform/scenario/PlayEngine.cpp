/*
 * Parses the chapters into lists of commands and plays them frame by frame. A boot is only noted
 * when asked for; the next LateUpdate finishes it, then jumps to a waiting label or the start
 * label. Step runs the command at sheet_ and index_ once, then polls its wait each frame before
 * moving on. Jumps and stops may come from inside a command, so they raise jumps_, and Step
 * compares that count to learn that its position is out of date.
 */
#include "platform/scenario/PlayEngine.h"

#include "platform/engine/Time.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace scenario {

void PlayEngine::Awake() {
    if (rx::FrameScheduler* scheduler = rx::FrameScheduler::Current()) {
        endOfFrame_ = scheduler->Every(rx::FramePhase::EndOfFrame, [this] { trigger_ = false; });
    }
}

void PlayEngine::OnDestroy() {
    // The callback holds this, so it must not outlive the component.
    if (endOfFrame_) endOfFrame_->Cancel();
}

// Only stores the data. Parsing waits for LateUpdate because it frees the old sheets, one of which
// may hold the command that is calling this.
void PlayEngine::BootFromExportData(std::shared_ptr<const ImportedScenarios> scenarios, std::string rootResourceDir) {
    scenarios_ = scenarios ? std::move(scenarios) : std::make_shared<const ImportedScenarios>();
    rootResourceDir_ = std::move(rootResourceDir);
    bootPending_ = true;
}

void PlayEngine::FinishBoot() {
    // Must be false before the jump at the end of the boot, which would otherwise only be stored
    // again.
    bootPending_ = false;
    GetSettingData().RootResourceDir = rootResourceDir_;
    // The registrars add their handlers again at every boot: the last boot's set goes first.
    parser_.ClearCreateCustomCommandFromId();
    for (CustomCommandRegistrar* registrar : engine::FindObjectsOfType<CustomCommandRegistrar>()) {
        // A registrar that throws a std::exception is logged, and the rest still get their boot
        // step.
        try {
            registrar->OnBootInit(*this);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    parameters_.Clear();
    sheets_.clear();
    labels_.clear();
    playing_ = false;
    loopLogged_ = false;
    for (const auto& chapter : scenarios_->Chapters()) {
        for (const ParameterDeclaration& declaration : chapter->Parameters) parameters_.Declare(declaration);
        for (const ChapterData::SheetData& sheet : chapter->Sheets) {
            CommandParser::ParsedSheet parsed = parser_.ParseSheet(sheet, GetSettingData());
            for (auto& [label, index] : parsed.Labels) {
                // The sheet is pushed after its labels are stored, so sheets_.size() is already
                // its index.
                if (!labels_.try_emplace(label, sheets_.size(), index).second)
                    engine::Debug::LogWarning("scenario: the label " + label + " is defined twice; the first is kept");
            }
            sheets_.push_back(std::move(parsed.Commands));
        }
    }
    booted_ = true;
    // A jump asked for during the boot wins over the start label. The exchange empties it, so a
    // later boot does not repeat it.
    std::string first = !jumpAfterBoot_.empty() ? std::exchange(jumpAfterBoot_, {}) : startLabel_;
    if (!first.empty()) JumpScenario(first);
}

bool PlayEngine::JumpScenario(std::string_view label) {
    if (!booted_ || bootPending_) {
        // True here means only that the label is stored; whether it exists is checked when the
        // boot finishes. A second call replaces the first label.
        jumpAfterBoot_ = std::string(label);
        return true;
    }
    const auto found = labels_.find(label);
    if (found == labels_.end()) {
        engine::Debug::LogError("scenario: no label " + std::string(label));
        return false;
    }
    sheet_ = found->second.first;
    index_ = found->second.second;
    ran_ = false;
    ++jumps_;
    playing_ = true;
    customWaitPending_ = false;
    trigger_ = false;
    earlyEnd_.reset();
    // Makes the next command count as a new row, even when a row jumps back to itself.
    lastSheet_ = nullptr;
    GetPage().playing_ = true;
    GetPage().Clear();
    GetSelection().Clear();
    AddRecord({PlayEvent::Kind::Jump, {}, std::string(label), {}});
    return true;
}

void PlayEngine::EndScenario() {
    if (!playing_) return;
    // Stopping comes before the end event, so a jump made by one of its listeners is not undone
    // here.
    ClearScenario();
    AddRecord({PlayEvent::Kind::End, {}, {}, {}});
    GetPlayer().RaiseEndScenario();
}

void PlayEngine::ClearScenario() {
    playing_ = false;
    ++jumps_;
    customWaitPending_ = false;
    earlyEnd_.reset();
    lastSheet_ = nullptr;
    loopLogged_ = false;
    GetPage().playing_ = false;
}

void PlayEngine::ClearOnEnd() {
    GetPage().Clear();
    GetSelection().Clear();
    GetGraphic().Clear();
    for (CustomCommandRegistrar* registrar : engine::FindObjectsOfType<CustomCommandRegistrar>()) registrar->OnClear();
}

void PlayEngine::SetCustomInputTrigger() {
    if (customWaitPending_) {
        trigger_ = true;
    } else if (playing_ && lastSheet_ != nullptr) {
        earlyEnd_ = rows_;
    }
}

void PlayEngine::BeginCustomWait() {
    customWaitPending_ = true;
    // Example: row 7 ends early, so earlyEnd_ is 7, and its inserted wait still sees rows_ at 7
    // and starts with the trigger set. A wait begun in row 8 does not match and starts without it.
    trigger_ = earlyEnd_ == rows_;
    earlyEnd_.reset();
}

bool PlayEngine::TakeCustomTrigger() {
    if (!trigger_) return false;
    trigger_ = false;
    customWaitPending_ = false;
    return true;
}

void PlayEngine::OnInputTap() {
    if (playing_ && !paused_) GetPage().OnTap();
}

void PlayEngine::AddRecord(PlayEvent event) {
    if (record_.size() >= MaxRecordEvents) record_.pop_front();
    record_.push_back(std::move(event));
    const PlayEvent& added = record_.back();
    recorded_.Emit(added);
}

void PlayEngine::LateUpdate() {
    // Comes before the pause check, so a boot finishes even while paused.
    if (bootPending_) FinishBoot();
    if (!playing_ || paused_) return;
    GetPage().Advance(engine::Time::deltaTime(), GetConfig().MessageSpeed());
    Step();
}

void PlayEngine::Step() {
    for (int done = 0; done < MaxCommandsPerFrame; ++done) {
        if (!playing_ || paused_) return;
        const auto& commands = sheets_[sheet_];
        if (index_ >= commands.size()) {
            EndScenario();
            return;
        }
        Command& command = *commands[index_];
        const std::uint64_t jumps = jumps_;
        try {
            // ran_ stays true while the command waits, so later frames only poll IsWaiting and do
            // not run it again.
            if (!ran_) {
                ran_ = true;
                const SheetRow& row = command.RowData();
                // Commands inserted for one row carry the same sheet and row index, so rows_ rises
                // once for all of them.
                if (row.SheetOf().get() != lastSheet_ || row.RowIndex() != lastRow_) {
                    ++rows_;
                    lastSheet_ = row.SheetOf().get();
                    lastRow_ = row.RowIndex();
                }
                command.Run(*this);
                // A jump has already set index_; going on to the increment below would skip the
                // first command at the label. After a stop, the check at the top of the loop
                // returns.
                if (jumps != jumps_) continue;
            }
            if (command.IsWaiting(*this)) {
                if (jumps != jumps_) continue;
                // A wait was reached, so the next run of rows without one may be logged again.
                loopLogged_ = false;
                return;
            }
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), command.RowData().Describe("the command"));
            // Whatever the row would have waited for will not come.
            if (playing_ && jumps == jumps_) earlyEnd_ = rows_;
        }
        if (jumps != jumps_) continue;
        ++index_;
        ran_ = false;
    }
    if (!loopLogged_) {
        loopLogged_ = true;
        engine::Debug::LogWarning("scenario: " + std::to_string(MaxCommandsPerFrame) +
                                  " rows ran in one frame without a wait (a jump loop?); playback goes on "
                                  "next frame");
    }
}

}  // namespace scenario
