/*
 * Boots the scenario engine and supplies the files it loads. LoadEngineAsync applies the load
 * settings, gets Scenarios from a local copy or chapter by chapter through LoadScenarioAsync and
 * LoadChapterAsync, and hands the result to the engine. On the file side,
 * ScenarioCustomFileManager registers FindAsset in Awake, and FindAsset answers the engine's
 * asset-file manager with a ScenarioCustomFile. That file's LoadAsync picks a loader by file type
 * and reports back through one of its two callbacks.
 */
#include "game/kit/scenario/ScenarioEngineStarter.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/Delay.h"

namespace Selvora::Scripts::Scenario {

scenario::PlayEngine* ScenarioEngineStarter::Engine() {
    if (engine.Get() == nullptr) engine = engine::FindObjectOfType<scenario::PlayEngine>();
    return engine.Get();
}

task::Task<void> ScenarioEngineStarter::LoadEngineAsync() {
    const task::CancellationToken token = life_.Token();
    co_await task::Delay(0.5, token);
    // Set before any chapter is requested further down, so the requests are made under this load
    // type.
    scenario::AssetFileManager::Current().SetLoadType(scenario::AssetFileLoadType::Local);
    scenario::PlayEngine* running = Engine();
    if (running == nullptr) throw lang::InvalidOperationException("ScenarioEngineStarter: no scenario engine");
    // Only ever switches the background download off; with enableDownload true the engine keeps
    // its own setting.
    if (!enableDownload) running->GetDataManager().SetBackGroundDownload(false);
    if (!startScenario.empty()) running->SetStartScenarioLabel(startScenario);
    if (localScenarios) {
        // Copied because localScenarios is shared and const, while Scenarios is an object that
        // chapters can be added to.
        Scenarios = std::make_shared<scenario::ImportedScenarios>(*localScenarios);
    } else {
        co_await LoadScenarioAsync();
    }
    // Looked up again, because the engine may have been destroyed while the chapters were loading.
    if ((running = Engine()) == nullptr) throw lang::InvalidOperationException("ScenarioEngineStarter: no scenario engine");
    running->BootFromExportData(Scenarios, rootResourceDir);
    co_await task::Delay(1.0, token);
}

task::Task<void> ScenarioEngineStarter::LoadScenarioAsync() {
    IsLoadStart = true;
    Scenarios = std::make_shared<scenario::ImportedScenarios>();
    std::vector<std::shared_ptr<scenario::AssetFile>> files;
    for (const std::string& address : chapterKeyList) files.push_back(scenario::AssetFileManager::Load(address, this));
    // Awaited in the order of chapterKeyList, so chapters are added in that order: if the second
    // file finishes first, it still goes in second.
    for (const auto& file : files) co_await LoadChapterAsync(file);
}

task::Task<void> ScenarioEngineStarter::LoadChapterAsync(std::shared_ptr<scenario::AssetFile> file) {
    const task::CancellationToken token = life_.Token();
    while (!file->IsLoadEnd()) {
        // An error alone does not end the wait: while the file also reports that it is loading,
        // another try is under way.
        if (file->IsLoadError() && !file->IsLoading())
            throw lang::IOException("the scenario chapter " + file->Address() + " could not be loaded");
        co_await task::Yield(token);
    }
    if (const auto* chapter = file->LoadedObject().As<std::shared_ptr<const scenario::ChapterData>>()) {
        Scenarios->AddChapter(*chapter);
    } else {
        // A file of the wrong kind does not stop the boot. It is logged and skipped, the flag is
        // raised, and the remaining chapters still load.
        engine::Debug::LogError(file->FileName() + " is  not scenario file");
        IsLoadErrorOnAwake = true;
    }
}

ScenarioCustomFile::ScenarioCustomFile(scenario::AssetFileManager& manager, const scenario::AssetFileInfo& info,
                                       const scenario::SettingData* setting)
    : AssetFile(info), customFileManager_(manager.GetComponent<ScenarioCustomFileManager>()) {
    (void)setting;
}

std::string ScenarioCustomFile::Address() const {
    const ScenarioCustomFileManager* manager = customFileManager_.Get();
    // Joined without a separator, so the root must bring its own: "ch/" and "a" give "ch/a", while
    // "ch" and "a" give "cha". Without a manager the address is the bare file name.
    return (manager != nullptr ? manager->RootAddress() : std::string()) + FileName();
}

void ScenarioCustomFile::LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed) {
    const std::string address = Address();
    // A download-only request goes no further than the download: it puts no content into this file
    // and does not go through finish below.
    if (Priority() == scenario::AssetFileLoadPriority::DownloadOnly) {
        engine::Debug::Log("DownLoad" + address);
        DownloadAt(address, [onComplete, onFailed](bool ok) { ok ? onComplete() : onFailed(); });
        return;
    }
    engine::Debug::Log("Load" + address);
    // Shared end of the loaders below. The load end is set before onComplete runs, so the callback
    // already sees a finished file.
    const auto finish = [this, onComplete, onFailed](bool ok) {
        if (!ok) return onFailed();
        SetLoadEnd(true);
        onComplete();
    };
    switch (FileType()) {
        case scenario::AssetFileType::Text:
            LoadTextAt(address, [this, finish](auto text) {
                if (text) SetText(std::move(text));
                // Judged by what the file holds now, not by the result alone, so an empty result
                // still succeeds if text was set earlier. Textures and sounds are handled the same
                // way.
                finish(Text() != nullptr);
            });
            break;
        case scenario::AssetFileType::Texture:
            LoadTextureAt(address, [this, finish](auto texture) {
                if (texture) SetTexture(std::move(texture));
                finish(Texture() != nullptr);
            });
            break;
        case scenario::AssetFileType::Sound:
            LoadSoundAt(address, [this, finish](auto sound) {
                if (sound) SetSound(std::move(sound));
                finish(Sound() != nullptr);
            });
            break;
        case scenario::AssetFileType::Object:
            LoadObjectAt(address, [this, finish](lang::Object object) {
                // Read before the move, since the object cannot be relied on to hold its value
                // afterwards.
                const bool ok = object.HasValue();
                if (ok) SetObject(std::move(object));
                finish(ok);
            });
            break;
    }
}

void ScenarioCustomFile::Unload() {
    // The catalogue hands out shared assets; letting go of ours is the release.
    AssetFile::Unload();
}

void ScenarioCustomFileManager::Awake() {
    scenario::AssetFileManager* files = GetComponent<scenario::AssetFileManager>();
    if (files == nullptr) {
        engine::Debug::LogError("ScenarioCustomFileManager: no asset-file manager on " + name());
        return;
    }
    // Files the manager creates before this registration do not pass through FindAsset.
    findAsset_ = files->GetCustomLoadManager().AddFindAssetCallback(&ScenarioCustomFileManager::FindAsset);
}

void ScenarioCustomFileManager::FindAsset(scenario::AssetFileManager& manager, const scenario::AssetFileInfo& info,
                                          const scenario::SettingData* setting,
                                          std::shared_ptr<scenario::AssetFile>& file) {
    file = std::make_shared<ScenarioCustomFile>(manager, info, setting);
}

}  // namespace Selvora::Scripts::Scenario
