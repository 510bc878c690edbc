/*
 * Holds the working parts around the scenario engine: the typed page, the choice buttons, the
 * end-of-scenario listeners, the volume settings, the shown characters and the tap area. Taps come
 * in through ScenarioInput, which passes them to the engine, or through a choice button, which
 * leads to SelectionManager::Select and a jump. The parts refer to each other through handles and
 * look them up at each use, since either side may be destroyed first. The page keeps its progress
 * as a fractional count of code points, so slow speeds add up across frames.
 */
#include "platform/scenario/EngineParts.h"

#include "platform/ui/graphics/Graphic.h"

#include <algorithm>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

namespace scenario {

namespace {

// Counts each byte that does not have the UTF-8 continuation form 10xxxxxx. A three-byte kana
// therefore counts as one, and typing runs at the same pace for any script.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// --- Page ---

std::string Page::ShownText() const {
    // The fraction is dropped, so 2.7 typed shows two characters.
    const auto shown = static_cast<std::size_t>(typed_);
    std::size_t points = 0;
    std::size_t i = 0;
    for (; i < data_.Text.size(); ++i) {
        if ((static_cast<unsigned char>(data_.Text[i]) & 0xC0) != 0x80) {
            // Stops at the first byte of the next character, so the cut never splits one. With
            // "aあb" and two shown, the loop passes the three bytes of the kana, breaks at i = 4
            // and returns "aあ".
            if (points == shown) break;
            ++points;
        }
    }
    return data_.Text.substr(0, i);
}

void Page::BeginPage(PageData data, bool waitInput) {
    data_ = std::move(data);
    length_ = CodePoints(data_.Text);
    typed_ = 0;
    waitInput_ = waitInput;
    waitingInput_ = false;
}

void Page::Advance(double seconds, float charactersPerSecond) {
    if (!IsTyping()) return;
    // At 30 characters per second, a frame of 0.1 seconds adds 3. The cap at the length makes the
    // last step land exactly on the end, which is what IsTyping tests.
    typed_ = std::min<double>(static_cast<double>(length_), typed_ + seconds * charactersPerSecond);
    if (!IsTyping()) waitingInput_ = waitInput_;
}

// Takes up to two taps per line: one during typing shows the whole text and starts the wait if the
// page has one, and the next ends that wait.
bool Page::OnTap() {
    if (IsTyping()) {
        typed_ = static_cast<double>(length_);
        waitingInput_ = waitInput_;
        return true;
    }
    if (waitingInput_) {
        waitingInput_ = false;
        return true;
    }
    return false;
}

void Page::Clear() {
    data_ = {};
    length_ = 0;
    typed_ = 0;
    waitingInput_ = false;
}

// --- SelectionManager ---

void SelectionManager::SetButtonParent(engine::Transform* parent) { parent_ = parent; }

std::vector<engine::GameObject*> SelectionManager::Buttons() const {
    std::vector<engine::GameObject*> found;
    for (const auto& button : buttons_)
        if (engine::GameObject* object = button.Get()) found.push_back(object);
    return found;
}

void SelectionManager::Show(PlayEngine& engine) {
    engine_ = &engine;
    showing_ = true;
    // The parent handle is empty when none was set or when that object is gone; both fall back to
    // the manager's own object.
    engine::Transform* parent = parent_.Get() != nullptr ? parent_.Get() : &transform();
    PlayEvent shown{PlayEvent::Kind::Choices, {}, {}, {}};
    for (std::size_t i = 0; i < items_.size(); ++i) {
        shown.Items.push_back(items_[i].Text);
        engine::GameObject& object = engine::GameObject::Create("Selection" + std::to_string(i), parent);
        if (auto* rect = object.AddComponent<ui::RectTransform>()) {
            // Stacked from the middle of the screen down.
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetSizeDelta({800, 120});
            // Offsets are from the centre, upwards positive: 300, 140, -20 and so on. The step of
            // 160 leaves a gap of 40 between buttons 120 high.
            rect->SetAnchoredPosition({0, 300.0f - 160.0f * static_cast<float>(i)});
        }
        object.AddComponent<ui::Image>();
        if (auto* button = object.AddComponent<ui::Button>()) {
            // The listener holds the item's index, so items must keep their positions while the
            // buttons are up.
            button->onClick().AddListener([self = engine::Handle<SelectionManager>(this), i] {
                if (SelectionManager* manager = self.Get()) manager->Select(i);
            });
        }
        engine::GameObject& label = engine::GameObject::Create("Text", &object.transform());
        if (auto* text = label.AddComponent<ui::Text>()) {
            text->SetText(items_[i].Text);
            // The label lies over the button and would otherwise take the tap itself.
            text->SetRaycastTarget(false);
        }
        buttons_.emplace_back(&object);
    }
    engine.AddRecord(std::move(shown));
}

void SelectionManager::Select(std::size_t index) {
    if (!showing_ || index >= items_.size()) return;
    // Copied before Clear empties the items. Clear leaves this copy alone, so Selected still
    // answers afterwards.
    selected_ = std::make_unique<SelectionItem>(items_[index]);
    const std::string label = selected_->JumpLabel;
    // Clearing before the event means that a second tap, or a listener that calls Select again,
    // finds nothing showing and is ignored.
    Clear();
    if (PlayEngine* engine = engine_.Get()) engine->AddRecord({PlayEvent::Kind::Chosen, {}, selected_->Text, {label}});
    selected.Emit(*this);
    // The engine is looked up again because a listener may have destroyed it, and the jump uses
    // the local label because a listener may have changed the selection.
    if (PlayEngine* engine = engine_.Get()) engine->JumpScenario(label);
}

void SelectionManager::Clear() {
    for (auto& button : buttons_) engine::Destroy(button.Get());
    buttons_.clear();
    items_.clear();
    showing_ = false;
}

// --- ScenarioPlayer ---

std::uint64_t ScenarioPlayer::AddEndScenarioListener(const engine::Component& owner, EndListener listener) {
    const std::uint64_t id = nextId_++;
    listeners_.push_back({id, engine::Handle<const engine::Component>(&owner),
                          std::make_shared<EndListener>(std::move(listener))});
    return id;
}

void ScenarioPlayer::RemoveEndScenarioListener(std::uint64_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; });
}

void ScenarioPlayer::Clear() {
    if (auto* engine = GetComponent<PlayEngine>()) engine->ClearScenario();
}

void ScenarioPlayer::RaiseEndScenario() {
    // Entries whose owner is gone are dropped here, at the next raise, so until then the listener
    // count still includes them.
    std::erase_if(listeners_, [](const Entry& e) { return e.Owner.Get() == nullptr; });
    // Listeners may add or remove entries while being called. Going through a copy keeps the loop
    // valid: one removed on the way is skipped by the id check, one added waits for the next
    // raise, and the shared pointer keeps a function alive while it removes itself.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
        const bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.Id == entry.Id; });
        if (still && entry.Owner.Get() != nullptr) (*entry.Call)(*this);
    }
}

// --- Config ---

void Config::SetBgmVolume(float v) { volumes_.Bgm = std::clamp(v, 0.0f, 1.0f); }
void Config::SetSoundVolume(float v) { volumes_.Sound = std::clamp(v, 0.0f, 1.0f); }
void Config::SetVoiceVolume(float v) { volumes_.Voice = std::clamp(v, 0.0f, 1.0f); }
void Config::SetAmbienceVolume(float v) { volumes_.Ambience = std::clamp(v, 0.0f, 1.0f); }
// The floor of 1 keeps typing moving; at a speed of 0 Page::Advance would never reach the end of a
// line.
void Config::SetMessageSpeed(float charactersPerSecond) { messageSpeed_ = std::max(charactersPerSecond, 1.0f); }

// Copies all four volumes at once and counts the write, adding the data component on first use.
// The message speed is not part of what is written.
void Config::WriteSystemData() {
    SystemSaveData* data = GetComponent<SystemSaveData>();
    if (data == nullptr) data = gameObject().AddComponent<SystemSaveData>();
    if (data == nullptr) return;
    data->written_ = volumes_;
    ++data->writes_;
}

// --- DataManager, GraphicManager, ScenarioInput ---

int DataManager::CountDownloading() const { return AssetFileManager::Current().LoadingCount(); }

void GraphicManager::ShowCharacter(const std::string& name, const std::string& pattern) {
    for (auto& [shownName, shownPattern] : shown_) {
        if (shownName == name) {
            // A known name keeps its place in the order and only changes its pattern.
            shownPattern = pattern;
            return;
        }
    }
    shown_.emplace_back(name, pattern);
}

void ScenarioInput::SetEngine(PlayEngine& engine) { engine_ = &engine; }

// Runs at start and on every frame. The engine found is remembered, and the search repeats only
// while there is none or after it is destroyed.
void ScenarioInput::CatchWhilePlaying() {
    PlayEngine* engine = engine_.Get();
    if (engine == nullptr) {
        engine = engine::FindObjectOfType<PlayEngine>();
        engine_ = engine;
    }
    // Without an engine to follow, the area keeps catching as its content set it.
    if (engine == nullptr) return;
    const bool playing = !engine->IsEndScenario();
    // Sets the flag only when it differs, so a steady state does not touch the graphic each frame.
    if (auto* graphic = GetComponent<ui::Graphic>(); graphic != nullptr && graphic->raycastTarget() != playing)
        graphic->SetRaycastTarget(playing);
}

void ScenarioInput::OnPointerClick(ui::PointerEventData& eventData) {
    (void)eventData;
    PlayEngine* engine = engine_.Get();
    if (engine == nullptr) {
        engine = engine::FindObjectOfType<PlayEngine>();
        engine_ = engine;
    }
    if (engine != nullptr) engine->OnInputTap();
}

}  // namespace scenario
