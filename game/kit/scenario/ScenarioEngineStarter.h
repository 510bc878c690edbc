#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/AssetFile.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace Selvora::Scripts::Scenario {

// The boot routine: waits, sets the engine's load settings, loads the chapter files by address
// (all requested before the first wait) and boots the engine from them.
//
// A chapter whose load still fails after the asset-file manager's retries ends the routine with
// lang::IOException naming the file's address, so the start hook can tell the player.
class ScenarioEngineStarter : public engine::Component {
public:
    // Content fields.
    std::string startScenario;
    bool enableDownload = true;
    std::shared_ptr<const scenario::ImportedScenarios> localScenarios;
    std::vector<std::string> chapterKeyList;
    std::string rootResourceDir;
    engine::Handle<scenario::PlayEngine> engine;

    const std::vector<std::string>& ChapterKeyList() const { return chapterKeyList; }
    const std::string& RootResourceDir() const { return rootResourceDir; }
    void SetRootResourceDir(std::string dir) { rootResourceDir = std::move(dir); }
    // The field, or else the first engine found in the loaded scenes (then kept).
    scenario::PlayEngine* Engine();

    std::shared_ptr<scenario::ImportedScenarios> Scenarios;
    bool IsLoadStart = false;
    bool IsLoadErrorOnAwake = false;
    std::int64_t DownloadSize = 0;

    task::Task<void> LoadEngineAsync();
    task::Task<void> LoadScenarioAsync();
    task::Task<void> LoadChapterAsync(std::shared_ptr<scenario::AssetFile> file);

protected:
    void OnDestroy() override { life_.Cancel(); }

private:
    task::CancellationTokenSource life_;
};

class ScenarioCustomFileManager;

// An engine file loaded from the catalogue at the root address followed directly by its name.
class ScenarioCustomFile : public scenario::AssetFile {
public:
    ScenarioCustomFile(scenario::AssetFileManager& manager, const scenario::AssetFileInfo& info,
                       const scenario::SettingData* setting);

    ScenarioCustomFileManager* CustomFileManager() const { return customFileManager_.Get(); }
    std::string Address() const override;

    bool CheckCacheOrLocal() const override { return false; }
    void LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed) override;
    void Unload() override;

private:
    engine::Handle<ScenarioCustomFileManager> customFileManager_;
};

// Hooks the engine's asset-file manager on its object: every file it makes is a ScenarioCustomFile.
class ScenarioCustomFileManager : public engine::Component {
public:
    std::string rootAddress;
    const std::string& RootAddress() const { return rootAddress; }

    static void FindAsset(scenario::AssetFileManager& manager, const scenario::AssetFileInfo& info,
                          const scenario::SettingData* setting, std::shared_ptr<scenario::AssetFile>& file);

protected:
    void Awake() override;

private:
    engine::Connection findAsset_;
};

}  // namespace Selvora::Scripts::Scenario
