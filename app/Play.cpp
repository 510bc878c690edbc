/*
 * Runs a scripted road of steps against the game's frames and traces what happens meanwhile.
 * Play::Run drives each frame: the engine runs, PlayWatch polls the screens, then the steps that
 * are ready are carried out. PlayWatch also collects scene arrivals and server calls from event
 * callbacks, and the steps made by ArriveAt and Called read those records. Lines from other
 * threads reach the trace only through PostedLines, which is drained on a poll or just before a
 * server call is traced.
 */
#include "app/Play.h"

#include <cstdio>
#include <thread>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/reflection/TypeName.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/IDialogFrame.h"
#include "framework/presentation/dialog/screens/IProgress.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/graphics/RichText.h"

namespace qx::client {

namespace {

using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigationScene;

// A missing scene, a missing name and an empty name all read "(none)", which is also what gets
// recorded as the arrival.
std::string SceneName(const std::shared_ptr<const NavigationScene>& scene) {
    if (!scene || !scene->Name() || scene->Name()->empty()) return "(none)";
    return scene->FileName();
}

// The length test comes first: without it, a text shorter than the ending would wrap the unsigned
// offset and make substr throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The text of a label named `name` among the object's descendants; empty when there is none.
std::string LabelText(const engine::GameObject& object, std::initializer_list<std::string_view> names) {
    // The order of the names decides, not the order of the labels: with {"Message", "Body"}, any
    // filled "Message" wins over a "Body" found earlier in the tree. Empty labels are passed over.
    for (const std::string_view name : names)
        for (auto* label : object.GetComponentsInChildren<ui::RichText>(true))
            if (label->gameObject().name() == name && !label->text().empty()) return label->text();
    return {};
}

// Line breaks become a visible \n so that each report stays on one trace line.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

// ---- PlayWatch

void PostedLines::Post(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

// Takes the whole batch and leaves an empty list behind under the lock. The caller traces after
// the lock is released, so a slow trace does not hold up a posting thread.
std::vector<std::string> PostedLines::Drain() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

PlayWatch::PlayWatch(engine::Engine& engine, TraceLine trace, std::shared_ptr<PostedLines> posted)
    : trace_(std::move(trace)), posted_(std::move(posted)) {
    // The callbacks below capture this, which is why the watch cannot be copied. Each navigation
    // is recorded even if the scene was visited before, so ArrivalCount can count repeats.
    navigated_ = Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr)
                     .NavigationService()
                     .Navigated()
                     .AsObservable()
                     .Subscribe([this](const INavigationService::Argument& navigation) {
                         const std::string after = SceneName(navigation->AfterScene());
                         arrivals_.push_back(after);
                         trace_("MOVE " + SceneName(navigation->BeforeScene()) + " -> " + after);
                     });
    log_ = engine.Logger().AddSink([this](const engine::LogEntry& entry) { OnLog(entry); });
}

// Ends the navigation subscription before the members its callback uses are destroyed.
PlayWatch::~PlayWatch() { navigated_.Dispose(); }

void PlayWatch::OnLog(const engine::LogEntry& entry) {
    // "Api: <path>, attempts N, HTTP s, status S, code C" (or the failure): no secret in it.
    constexpr std::string_view call = "Api: ";
    if (entry.Text.rfind(call, 0) == 0) {
        // The stand-in posts its line before it answers, so whatever it posted precedes this
        // answer: shown first, the trace keeps that order however soon the answer lands.
        if (posted_)
            for (const auto& line : posted_->Drain()) trace_(line);
        const std::string rest = entry.Text.substr(call.size());
        // Counts by the text up to the first comma: "/user/load, attempts 1, HTTP 200" counts for
        // "/user/load". Without a comma the whole rest is the key. The status is not looked at, so
        // a failed call counts too.
        ++calls_[rest.substr(0, rest.find(','))];
        trace_("CALL " + rest);
        // A call line logged as a warning or an error is traced once, as a CALL.
        return;
    }
    if (entry.Type == engine::LogType::Warning) trace_("WARN " + entry.Text);
    if (entry.Type == engine::LogType::Error) trace_("ERROR " + entry.Text);
}

void PlayWatch::Report(const Shown& shown, const char* what) {
    std::string line = shown.Kind + " " + what + " " + shown.Name;
    if (!shown.Title.empty()) line += " title " + Quoted(shown.Title);
    if (!shown.Message.empty()) line += " message " + Quoted(shown.Message);
    trace_(line);
}

// Does the name lookup and the casts once per component type. The returned reference may be kept,
// as Poll does in Object::Type, because an unordered_map does not move its elements when it grows.
const PlayWatch::Watched& PlayWatch::Classify(const engine::Component& component) {
    const std::type_info& type = typeid(component);
    const auto found = types_.find(&type);
    if (found != types_.end()) return found->second;
    Watched watched;
    watched.Name = Dravo::TypeName(type);
    watched.Dialog = dynamic_cast<const Dravo::URP::DIalog::IDialogFrame*>(&component) != nullptr;
    watched.Shown = watched.Dialog || EndsWith(watched.Name, "Panel");
    watched.Progress = dynamic_cast<const Dravo::URP::DIalog::IProgress*>(&component) != nullptr;
    return types_.emplace(&type, std::move(watched)).first->second;
}

void PlayWatch::Poll() {
    if (posted_)
        for (const auto& line : posted_->Drain()) trace_(line);
    // Dialog screens and panels (by the game's naming, "...Panel") that are up now. Each
    // component type is named and cast once, and each object's components are looked through
    // again only when they change; the casts below run only on the types watched.
    now_.clear();
    ++polls_;
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
        if (object->isDestroyPending()) continue;
        const auto components = object->components();
        Object& known = objects_[object->GetInstanceID()];
        known.Seen = polls_;
        // A null Type marks an object not looked at before. An equal component count keeps the
        // stored Index in range, and comparing the pointer there catches a watched component that
        // was replaced or moved.
        const bool same = known.Type != nullptr && known.Components == components.size() &&
                          (known.Index < 0 || components[static_cast<std::size_t>(known.Index)].get() == known.At);
        if (!same) {
            known = Object{components.size(), -1, nullptr, nullptr, polls_};
            // A shared blank entry, so that an object with nothing to show has a non-null Type and
            // is not searched again on every poll.
            static const Watched none;
            known.Type = &none;
            for (std::size_t i = 0; i < components.size(); ++i) {
                const Watched& watched = Classify(*components[i]);
                if (!watched.Shown) continue;
                known.Index = static_cast<std::ptrdiff_t>(i);
                known.At = components[i].get();
                known.Type = &watched;
                break;
            }
        }
        if (known.Index < 0) continue;
        engine::Component* component = components[static_cast<std::size_t>(known.Index)].get();
        const Watched& watched = *known.Type;
        {
            const auto* dialog =
                watched.Dialog ? dynamic_cast<const Dravo::URP::DIalog::IDialogFrame*>(component) : nullptr;
            const std::int32_t id = object->GetInstanceID();
            // Marked as up before the early continue below; otherwise the closing pass would take
            // a screen still waiting for its texts as gone.
            now_.insert(id);
            auto [it, added] = shown_.try_emplace(id);
            Shown& shown = it->second;
            if (added) {
                shown.Kind = dialog != nullptr ? "DIALOG" : "PANEL";
                shown.Name = watched.Name;
            }
            if (!shown.Reported) {
                shown.Title = dialog != nullptr && dialog->Title() ? dialog->Title()->text() : LabelText(*object, {"Title"});
                shown.Message =
                    dialog != nullptr && dialog->Body() ? dialog->Body()->text() : LabelText(*object, {"Message", "Body"});
                // Texts are bound as a screen opens: without any yet, look again on the next poll.
                if (added && shown.Title.empty() && shown.Message.empty()) continue;
                // From the second poll on, a screen is reported even if it still has no texts.
                // Title and message are then fixed for its lifetime, and the closing line repeats
                // them.
                shown.Reported = true;
                Report(shown, "open");
            }
            if (watched.Progress) {
                const float amount = dynamic_cast<Dravo::URP::DIalog::IProgress*>(component)->Amount().Value();
                // Shown::Progress starts at -1, so a first amount of 0 is traced as "0%"; after
                // that, only changes are.
                if (amount != shown.Progress) {
                    shown.Progress = amount;
                    char text[32];
                    std::snprintf(text, sizeof text, "%.0f%%", amount * 100);
                    trace_("PROGRESS " + std::string(text));
                }
            }
        }
    }
    // Objects gone are forgotten now and then, not searched for every poll.
    if (polls_ % 256 == 0) std::erase_if(objects_, [this](const auto& entry) { return entry.second.Seen != polls_; });
    // Whatever was shown before but not marked on this poll has closed, whether it was hidden or
    // destroyed. erase returns the next entry, so the loop advances only in the other branch.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (now_.contains(it->first)) {
            ++it;
            continue;
        }
        // A screen that closed while its texts were still awaited gets its open line now, so each
        // closed line has an open one before it.
        if (!it->second.Reported) Report(it->second, "open");
        Report(it->second, "closed");
        closedMessages_.push_back(it->second.Message);
        it = shown_.erase(it);
    }
}

bool PlayWatch::HasArrivedAt(const std::string& sceneName) const {
    for (const auto& arrival : arrivals_)
        if (arrival == sceneName) return true;
    return false;
}

int PlayWatch::ArrivalCount(const std::string& sceneName) const {
    int count = 0;
    for (const auto& arrival : arrivals_) count += arrival == sceneName;
    return count;
}

// Looks up with find, since operator[] would add an entry and cannot be used in a const method.
int PlayWatch::CallCount(const std::string& path) const {
    const auto it = calls_.find(path);
    return it == calls_.end() ? 0 : it->second;
}

bool PlayWatch::HasClosed(const std::string& message) const {
    for (const auto& closed : closedMessages_)
        if (closed == message) return true;
    return false;
}

// ---- Play

Play::Play(engine::Engine& engine, TraceLine trace, std::shared_ptr<PostedLines> posted)
    : engine_(engine), trace_(trace), watch_(std::make_unique<PlayWatch>(engine, trace, std::move(posted))),
      taps_(trace) {}

// The tap itself happens inside Ready, so the step needs no Act: TryTap is retried each frame
// until it succeeds. Run recognises such steps by the "tap " at the start of the description, so
// keep that prefix. The steps capture this and must not outlive the Play.
PlayStep Play::Tap(const std::string& name, std::int64_t frameLimit) {
    PlayStep step;
    step.Description = "tap " + name;
    step.Ready = [this, name] { return taps_.TryTap(name); };
    step.FrameLimit = frameLimit;
    return step;
}

// Looks at all arrivals since the watch was made, so a scene already visited satisfies the step at
// once.
PlayStep Play::ArriveAt(const std::string& sceneName, std::int64_t frameLimit) {
    PlayStep step;
    step.Description = "arrive at " + sceneName;
    step.Ready = [this, sceneName] { return watch_->HasArrivedAt(sceneName); };
    step.FrameLimit = frameLimit;
    return step;
}

// Likewise satisfied by a call traced before the step's turn came.
PlayStep Play::Called(const std::string& path, std::int64_t frameLimit) {
    PlayStep step;
    step.Description = "call " + path + " answered";
    step.Ready = [this, path] { return watch_->CallCount(path) > 0; };
    step.FrameLimit = frameLimit;
    return step;
}

Play::Outcome Play::Run(const Road& road, std::int64_t maxFrames, const Outstanding& outstanding,
                        std::chrono::microseconds pause) {
    // Uses a plain sleep as the wait, so the pause is always waited in full.
    return Run(road, maxFrames, outstanding,
               [](std::chrono::microseconds limit) { std::this_thread::sleep_for(limit); }, pause);
}

Play::Outcome Play::Run(const Road& road, std::int64_t maxFrames, const Outstanding& outstanding,
                        const WaitForAnswer& wait, std::chrono::microseconds limit) {
    trace_("PLAY " + road.Name);
    std::size_t next = 0;
    std::int64_t waited = 0;
    for (std::int64_t frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
        engine_.RunFrame();
        watch_->Poll();
        // Waits only with a positive limit, both callbacks set and an answer outstanding;
        // otherwise the next frame follows at once.
        if (limit.count() > 0 && wait && outstanding && outstanding()) wait(limit);
        // Steps that are ready run in the same frame, one after another.
        while (next < road.Steps.size()) {
            const PlayStep& step = road.Steps[next];
            // Ready may act, as a tap does, so it is asked only of the step whose turn it is, and
            // not again once it has held.
            if (step.Ready && !step.Ready()) break;
            if (step.Act) step.Act();
            trace_("STEP " + step.Description);
            ++next;
            waited = 0;
        }
        // Checked before the quit request, so a road whose last step makes the game quit still
        // counts as ended.
        if (next == road.Steps.size()) {
            trace_("END " + road.Name + " has ended");
            return Outcome::Ended;
        }
        if (engine_.quitRequested()) {
            trace_("END the game quit before: " + road.Steps[next].Description);
            return Outcome::Quit;
        }
        // The count restarts with each step. With a FrameLimit of 2, the step is tried on three
        // frames, and the third failure stalls the play.
        if (++waited > road.Steps[next].FrameLimit) {
            const std::string refusal = road.Steps[next].Description.rfind("tap ", 0) == 0
                                            ? " (" + taps_.LastRefusal() + ")"
                                            : std::string();
            trace_("END stalled: " + road.Steps[next].Description + refusal + " did not happen within " +
                   std::to_string(road.Steps[next].FrameLimit) + " frames");
            return Outcome::Stalled;
        }
    }
    // The index is valid here: a finished road, even an empty one, has already returned from
    // within the loop.
    trace_("END out of frames before: " + road.Steps[next].Description);
    return Outcome::OutOfFrames;
}

}  // namespace qx::client
