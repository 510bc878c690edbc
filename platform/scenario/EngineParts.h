#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/data/Sheet.h"
#include "platform/ui/events/IPointerClickHandler.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenario {

class PlayEngine;

// The line on the page.
struct PageData {
    std::string Speaker;
    std::string Text;
    std::string PageCtrl;
};

// The page of dialogue: a line typed out at the configured speed, then held for a tap unless its
// page control says "Next".
class Page : public engine::Component {
public:
    // None when no scenario plays.
    const PageData* CurrentData() const { return playing_ ? &data_ : nullptr; }
    bool IsTyping() const { return typed_ < length_; }
    bool IsWaitingInput() const { return waitingInput_; }
    bool IsBusy() const { return IsTyping() || waitingInput_; }
    // The speaker of the current line.
    const std::string& CharacterLabel() const { return data_.Speaker; }
    // What has been typed out so far.
    std::string ShownText() const;

    void BeginPage(PageData data, bool waitInput);
    // True when the tap was used (completing the typing or ending the wait).
    bool OnTap();
    void Clear();

private:
    friend class PlayEngine;
    void Advance(double seconds, float charactersPerSecond);

    PageData data_;
    bool playing_ = false;
    bool waitInput_ = false;
    bool waitingInput_ = false;
    std::size_t length_ = 0;  // code points
    double typed_ = 0;
};

struct SelectionItem {
    std::string Text;
    std::string JumpLabel;
    SheetRow Row;
};

// The pending choices. Shown, each is a button under the button parent (set by the content; its
// own object without one), so a tap reaches it; choosing one raises the selection event and jumps
// to its label.
class SelectionManager : public engine::Component {
public:
    void SetButtonParent(engine::Transform* parent);
    void AddSelection(SelectionItem item) { items_.push_back(std::move(item)); }
    const std::vector<SelectionItem>& Items() const { return items_; }
    bool IsShowing() const { return showing_; }
    // The item chosen last; null before the first choice.
    const SelectionItem* Selected() const { return selected_.get(); }
    // The choice buttons on screen, in item order.
    std::vector<engine::GameObject*> Buttons() const;

    void Show(PlayEngine& engine);
    // Ignored when nothing is shown or the index is out of range.
    void Select(std::size_t index);
    void Clear();

    engine::Event<SelectionManager&>& OnSelected() { return selected; }

protected:
    void OnDestroy() override { Clear(); }

private:
    engine::Event<SelectionManager&> selected;
    std::vector<SelectionItem> items_;
    std::unique_ptr<SelectionItem> selected_;
    std::vector<engine::Handle<engine::GameObject>> buttons_;
    engine::Handle<engine::Transform> parent_;
    engine::Handle<PlayEngine> engine_;
    bool showing_ = false;
};

// The scenario player's end-of-scenario event. A listener belongs to an owner and is called only
// while the owner exists; the owner's destruction drops it.
class ScenarioPlayer : public engine::Component {
public:
    using EndListener = std::function<void(ScenarioPlayer&)>;

    std::uint64_t AddEndScenarioListener(const engine::Component& owner, EndListener listener);
    void RemoveEndScenarioListener(std::uint64_t id);
    std::size_t EndScenarioListenerCount() const { return listeners_.size(); }

    // Stops the running scenario without the end event.
    void Clear();

private:
    friend class PlayEngine;
    void RaiseEndScenario();

    struct Entry {
        std::uint64_t Id;
        engine::Handle<const engine::Component> Owner;
        std::shared_ptr<EndListener> Call;
    };
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
};

// What the configuration last wrote.
class SystemSaveData : public engine::Component {
public:
    struct Volumes {
        float Bgm = 1, Sound = 1, Voice = 1, Ambience = 1;
    };
    int WriteCount() const { return writes_; }
    const Volumes& Written() const { return written_; }

private:
    friend class Config;
    int writes_ = 0;
    Volumes written_;
};

// Volumes of music, effects, voices and ambience, each 0 to 1, and the typing speed.
class Config : public engine::Component {
public:
    float BgmVolume() const { return volumes_.Bgm; }
    float SoundVolume() const { return volumes_.Sound; }
    float VoiceVolume() const { return volumes_.Voice; }
    float AmbienceVolume() const { return volumes_.Ambience; }
    void SetBgmVolume(float v);
    void SetSoundVolume(float v);
    void SetVoiceVolume(float v);
    void SetAmbienceVolume(float v);
    float MessageSpeed() const { return messageSpeed_; }
    void SetMessageSpeed(float charactersPerSecond);

    // Writes the volumes to the system data on the same object.
    void WriteSystemData();

private:
    SystemSaveData::Volumes volumes_;
    float messageSpeed_ = 30;
};

// Downloads of the engine's files: the background-download switch and what is running.
class DataManager : public engine::Component {
public:
    bool IsBackGroundDownload() const { return backGround_; }
    void SetBackGroundDownload(bool on) { backGround_ = on; }
    // Files of the asset-file manager being loaded now.
    int CountDownloading() const;
    bool IsDownloadEndAll() const { return CountDownloading() == 0; }

private:
    bool backGround_ = true;
};

// The engine's settings that commands are built with.
class SettingData : public engine::Component {
public:
    std::string RootResourceDir;
};

// Characters on screen, by name, with their pattern (recorded).
class GraphicManager : public engine::Component {
public:
    void ShowCharacter(const std::string& name, const std::string& pattern);
    void Clear() { shown_.clear(); }
    // name -> pattern, in the order first shown.
    const std::vector<std::pair<std::string, std::string>>& Shown() const { return shown_; }

private:
    std::vector<std::pair<std::string, std::string>> shown_;
};

// Base of a registrar of custom commands placed with the engine's objects: the engine calls its
// boot step each time it boots and its clear step when it clears.
class CustomCommandRegistrar : public engine::Component {
public:
    virtual void OnBootInit(PlayEngine& engine) = 0;
    virtual void OnClear() {}
};

// The scenario's input object: a tap on it advances the page. It must share its object with a
// graphic that catches fingers; inactive, it catches none. The graphic catches fingers only
// while a scenario plays, so that the input area, which covers the screen above the scenes'
// canvases, leaves the screens beneath it their taps the rest of the time.
class ScenarioInput : public engine::Component, public ui::IPointerClickHandler {
public:
    static constexpr const char* ObjectName = "InputManager";
    void SetEngine(PlayEngine& engine);
    void OnPointerClick(ui::PointerEventData& eventData) override;

protected:
    void Start() override { CatchWhilePlaying(); }
    void Update() override { CatchWhilePlaying(); }

private:
    void CatchWhilePlaying();

    engine::Handle<PlayEngine> engine_;
};

// Components the content places with the engine that nothing here drives.
class BacklogManager : public engine::Component {};
class SaveManager : public engine::Component {};
class MessageWindowManager : public engine::Component {};
class GuiManager : public engine::Component {};
class EffectManager : public engine::Component {};
class GraphicRenderTextureManager : public engine::Component {};
class BootCustomProjectSetting : public engine::Component {};
class FileIoManager : public engine::Component {};
class ConvertFileListManager : public engine::Component {};
class StaticAssetManager : public engine::Component {};
class AssetPackInfoManager : public engine::Component {};
class WrapperMoviePlayer : public engine::Component {};

}  // namespace scenario
