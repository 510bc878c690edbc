#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "platform/scenario/CommandParser.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/Parameters.h"
#include "platform/scenario/data/ChapterData.h"

namespace scenario {

// What a player would see: recorded for the tests and the trace.
struct PlayEvent {
    enum class Kind { Jump, Text, Choices, Chosen, Character, End };
    Kind What = Kind::Text;
    std::string Speaker;
    std::string Text;
    std::vector<std::string> Items;
};

// The scenario engine's main component. Its parts (page, selection, player, configuration, data
// manager, setting data, graphics) sit on the same object; a missing one is added on first use.
//
// Each frame, in its LateUpdate (after the frame's Update work, so a trigger set there counts):
// a pending boot finishes, the page types on, then playback runs commands until one waits. The
// custom input trigger is cleared at the end of every frame.
//
// Boot: BootFromExportData parses every chapter at the next frame step, after each registrar's
// boot step has attached its handler; IsWaitBootLoading is true until the first boot has finished.
//
// Sheets are downloaded content: a jump loop must neither stall the frame loop nor grow memory. A
// frame runs at most MaxCommandsPerFrame rows without reaching a wait (playback goes on in the next
// frame, logged once per run of rows), and the record keeps the latest MaxRecordEvents events.
class PlayEngine : public engine::Component {
public:
    static constexpr int MaxCommandsPerFrame = 1000;
    static constexpr std::size_t MaxRecordEvents = 4096;

    void BootFromExportData(std::shared_ptr<const ImportedScenarios> scenarios, std::string rootResourceDir);
    bool IsWaitBootLoading() const { return !booted_; }
    const std::string& StartScenarioLabel() const { return startLabel_; }
    void SetStartScenarioLabel(std::string label) { startLabel_ = std::move(label); }
    bool HasLabel(std::string_view label) const { return labels_.find(label) != labels_.end(); }

    // Plays from the label, during playback or not; false (logged) for an unknown label. Before
    // the boot has finished the jump waits for it.
    bool JumpScenario(std::string_view label);
    bool IsEndScenario() const { return !playing_; }
    bool IsPausingScenario() const { return paused_; }
    void SetPausingScenario(bool paused) { paused_ = paused; }
    // Ends the scenario now, with the end event.
    void EndScenario();
    // Stops the scenario without the end event.
    void ClearScenario();
    // What the engine clears at a scenario's end: the page, the choices, the characters; and the
    // registrars' clear steps.
    void ClearOnEnd();

    // The one-frame pulse that ends a custom wait. Set while no custom wait is pending, it is lost,
    // except while the row that set it is still the one running and has not begun its wait yet
    // (the wait its command inserted): that end is kept and ends the wait as soon as it begins.
    // A row whose run step throws ends its wait the same way.
    void SetCustomInputTrigger();
    bool IsCustomInputTrigger() const { return trigger_; }
    bool IsWaitingCustomInput() const { return customWaitPending_; }
    // A tap on the input object.
    void OnInputTap();

    Parameters& GetParam() { return parameters_; }
    CommandParser& Parser() { return parser_; }
    Page& GetPage() { return Part<Page>(); }
    SelectionManager& GetSelection() { return Part<SelectionManager>(); }
    ScenarioPlayer& GetPlayer() { return Part<ScenarioPlayer>(); }
    Config& GetConfig() { return Part<Config>(); }
    DataManager& GetDataManager() { return Part<DataManager>(); }
    SettingData& GetSettingData() { return Part<SettingData>(); }
    GraphicManager& GetGraphic() { return Part<GraphicManager>(); }

    // The latest MaxRecordEvents events, oldest first.
    const std::deque<PlayEvent>& Record() const { return record_; }
    engine::Event<const PlayEvent&>& OnRecord() { return recorded_; }
    void AddRecord(PlayEvent event);

    // For the engine's wait command.
    void BeginCustomWait();
    bool TakeCustomTrigger();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    template <class T>
    T& Part() {
        if (T* part = GetComponent<T>()) return *part;
        return *gameObject().AddComponent<T>();
    }
    void FinishBoot();
    void Step();

    std::shared_ptr<const ImportedScenarios> scenarios_;
    std::string rootResourceDir_;
    std::string startLabel_;
    bool bootPending_ = false;
    bool booted_ = false;
    std::string jumpAfterBoot_;

    CommandParser parser_;
    Parameters parameters_;
    std::vector<std::vector<std::unique_ptr<Command>>> sheets_;
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> labels_;

    bool playing_ = false;
    bool paused_ = false;
    std::size_t sheet_ = 0;
    std::size_t index_ = 0;
    bool ran_ = false;
    std::uint64_t jumps_ = 0;

    bool customWaitPending_ = false;
    bool trigger_ = false;
    // Counts the sheet rows run (a row's inserted commands share its count); the row whose wait
    // ended before the wait began.
    std::uint64_t rows_ = 0;
    const Sheet* lastSheet_ = nullptr;
    std::int32_t lastRow_ = -1;
    std::optional<std::uint64_t> earlyEnd_;
    bool loopLogged_ = false;
    rx::ScheduledWorkPtr endOfFrame_;

    std::deque<PlayEvent> record_;
    engine::Event<const PlayEvent&> recorded_;
};

}  // namespace scenario
