/*
 * Turns what the running game does into trace lines and keeps what a caller asks about later. Two
 * sources push: the navigation event and the engine's log, both hooked up in the constructor. The
 * third is pulled: Poll walks the scene objects, compares those showing a dialog or panel with
 * shown_ from the poll before, and reports the difference as "open" and "closed". Lines posted
 * through PostedLines wait for Flush, which OnLog runs ahead of a call's answer. Arrivals, call
 * counts and closed texts only grow, while shown_ holds just what is up.
 */
#include "app/PlayWatch.h"

#include <cstdio>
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

std::string SceneName(const std::shared_ptr<const NavigationScene>& scene) {
    if (!scene || !scene->Name() || scene->Name()->empty()) return "(none)";
    return scene->FileName();
}

// The size test comes first because the subtraction would wrap for a shorter text and substr would
// then throw. "ShopPanel" against "Panel" compares from 9 - 5 = 4.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The text of a label named `name` among the object's descendants; empty when there is none.
std::string LabelText(const engine::GameObject& object, std::initializer_list<std::string_view> names) {
    // Names rank before labels: with {"Message", "Body"}, a "Body" label counts only when no
    // "Message" label has text.
    for (const std::string_view name : names)
        for (auto* label : object.GetComponentsInChildren<ui::RichText>(true))
            if (label->gameObject().name() == name && !label->text().empty()) return label->text();
    return {};
}

// A line break becomes the two characters \n, so a message of several lines still makes one trace
// line.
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

// Takes all the lines at once under the lock and leaves an empty list, so the caller traces them
// with the lock released while other threads go on posting.
std::vector<std::string> PostedLines::Drain() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

PlayWatch::PlayWatch(engine::Engine& engine, TraceLine trace, std::shared_ptr<PostedLines> posted)
    : trace_(std::move(trace)), posted_(std::move(posted)) {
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

// The navigation handler holds `this`, so it must be off before the members it writes to go away.
PlayWatch::~PlayWatch() { navigated_.Dispose(); }

void PlayWatch::OnLog(const engine::LogEntry& entry) {
    // "Api: <path>, attempts N, HTTP s, status S, code C" (or the failure): no secret in it.
    constexpr std::string_view call = "Api: ";
    if (entry.Text.rfind(call, 0) == 0) {
        // The stand-in posts its line before it answers, so whatever it posted precedes this
        // answer: shown first, the trace keeps that order however soon the answer lands.
        Flush();
        const std::string rest = entry.Text.substr(call.size());
        // The path is what stands before the first comma: "/login, attempts 1, HTTP 200" counts
        // under "/login". Without a comma the whole rest is the key.
        ++calls_[rest.substr(0, rest.find(','))];
        trace_("CALL " + rest);
        return;
    }
    if (entry.Type == engine::LogType::Warning) trace_("WARN " + entry.Text);
    else if (entry.Type == engine::LogType::Error) trace_("ERROR " + entry.Text);
    else trace_("LOG " + entry.Text);
}

void PlayWatch::Report(const Shown& shown, const char* what) {
    std::string line = shown.Kind + " " + what + " " + shown.Name;
    if (!shown.Title.empty()) line += " title " + Quoted(shown.Title);
    if (!shown.Message.empty()) line += " message " + Quoted(shown.Message);
    trace_(line);
}

// Keyed by the address of the type_info, so the name and the casts are worked out once per key.
// The reference stays good as types_ grows, since an unordered_map does not move its elements on a
// rehash. Object::Type relies on that: an entry must not be erased while objects_ points to it.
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

void PlayWatch::Flush() {
    if (posted_)
        for (const auto& line : posted_->Drain()) trace_(line);
}

void PlayWatch::Poll() {
    // Dialog screens and panels (by the game's naming, "...Panel") that are up now. Each
    // component type is named and cast once, and each object's components are looked through
    // again only when they change; the casts below run only on the types watched.
    now_.clear();
    ++polls_;
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
        // An object about to be destroyed stays out of now_, so its dialog counts as closed in
        // this same poll.
        if (object->isDestroyPending()) continue;
        const auto components = object->components();
        Object& known = objects_[object->GetInstanceID()];
        known.Seen = polls_;
        // The earlier finding holds while the count is equal and the same component stands at its
        // index. The count is tested first, which keeps the index in range. With index 1 of 3,
        // another count or another pointer at 1 starts a new search; a fresh entry has a null Type
        // and is searched too.
        const bool same = known.Type != nullptr && known.Components == components.size() &&
                          (known.Index < 0 || components[static_cast<std::size_t>(known.Index)].get() == known.At);
        if (!same) {
            known = Object{components.size(), -1, nullptr, nullptr, polls_};
            // A non-null Type marks an object as searched even when nothing in it is watched.
            // Without it such objects would be searched again at every poll.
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
            // Entered before the `continue` further down, or a screen still without texts would be
            // taken for closed at the end of this poll.
            now_.insert(id);
            auto [it, added] = shown_.try_emplace(id);
            Shown& shown = it->second;
            if (added) {
                shown.Kind = dialog != nullptr ? "DIALOG" : "PANEL";
                shown.Name = watched.Name;
            }
            // Texts are read until the open line is out and then kept, so the closed line and
            // closed_ repeat them as first reported. From its second poll on a screen is reported
            // even without texts.
            if (!shown.Reported) {
                shown.Title = dialog != nullptr && dialog->Title() ? dialog->Title()->text() : LabelText(*object, {"Title"});
                shown.Message =
                    dialog != nullptr && dialog->Body() ? dialog->Body()->text() : LabelText(*object, {"Message", "Body"});
                // Texts are bound as a screen opens: without any yet, look again on the next poll.
                if (added && shown.Title.empty() && shown.Message.empty()) continue;
                shown.Reported = true;
                Report(shown, "open");
            }
            if (watched.Progress) {
                // The cast cannot give null: Classify set Progress by the same cast on this very
                // type.
                const float amount = dynamic_cast<Dravo::URP::DIalog::IProgress*>(component)->Amount().Value();
                // Progress starts at -1, so a first amount of 0 is traced as "0%". After that a
                // line comes only on a change, 0.5 as "50%".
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
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (now_.contains(it->first)) {
            ++it;
            continue;
        }
        // A screen up for a single poll, and without texts then, has no open line yet. It gets one
        // here, so a closed line does not stand without its open.
        if (!it->second.Reported) Report(it->second, "open");
        Report(it->second, "closed");
        closed_.push_back(it->second.Title + "\n" + it->second.Message);
        it = shown_.erase(it);
    }
}

int PlayWatch::CallCount(const std::string& path) const {
    const auto it = calls_.find(path);
    return it == calls_.end() ? 0 : it->second;
}

// Counts only what has had its open line, so a caller does not learn of a screen before the trace
// shows it.
bool PlayWatch::IsShown(const std::string& text) const {
    for (const auto& [id, shown] : shown_)
        if (shown.Reported && (shown.Title.find(text) != std::string::npos || shown.Message.find(text) != std::string::npos))
            return true;
    return false;
}

}  // namespace qx::client
