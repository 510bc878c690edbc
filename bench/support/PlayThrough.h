#pragma once

// A play-through for the benchmarks: the embedded stand-in, the transport, an engine on a fresh
// data folder and the catalogue, and the player of a script from content/scripts with its trace
// dropped. Members are made in this order and go in the reverse one, as the client makes them.
#include <filesystem>
#include <memory>
#include <string>

#include "app/PlayWatch.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "content/Content.h"
#include "framework/core/extends/ListExtensions.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/server/network/ServerSettings.h"
#include "platform/ads/Ads.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/Engine.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/store/Store.h"
#include "tools/standin/Server.h"

namespace qx::bench {

class PlayThrough {
public:
    explicit PlayThrough(const std::string& name) : data_(std::filesystem::temp_directory_path() / ("qx-bench-" + name)) {
        std::filesystem::remove_all(data_);
        store::Store::Reset();
        ads::VideoAds::Reset();
        standin::Options standinOptions;
        standinOptions.masterJsonPath = QX_SAMPLE_MASTER_JSON;
        standinOptions.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
        standin_ = std::make_unique<standin::Server>(standinOptions);
        standin_->Start();
        Selvora::VxModule::Network::ServerSettings settings;
        settings.BaseAddress = standin_->BaseUrl();
        settings.Client.CaFile = standin_->CaFile();
        settings.UserName = standin_->User();
        settings.Password = standin_->Password();
        connection_ = std::make_unique<Selvora::VxModule::Network::ServerConnection>(
            settings, std::make_shared<http::CurlHttpClient>(settings.Client));
        engine::EngineOptions options;
        options.PersistentDataPath = data_;
        // The device the client plays on: an Android phone, whose store purchases go through the
        // server's receipt check, with the client's default seeds.
        options.Platform = engine::RuntimePlatform::Android;
        Dravo::Utilities::Extends::ListExtensions::SetRandomSeed(options.RandomSeed);
        engine_ = std::make_unique<engine::Engine>(options);
        assets::CatalogSettings catalogSettings;
        catalogSettings.BytesPerFrame = 8;
        catalog_ = std::make_unique<assets::Catalog>(catalogSettings);
    }
    ~PlayThrough() {
        player_.reset();
        catalog_.reset();
        engine_.reset();
        connection_.reset();
        standin_.reset();
        std::filesystem::remove_all(data_);
    }

    // Plays the script to its end (0) or its failure (1).
    int Play(const std::string& script) {
        client::ScriptPlayer::Setup setup;
        setup.Engine = engine_.get();
        setup.Client = connection_->Client().get();
        setup.Standin = standin_.get();
        setup.ServerLines = std::make_shared<client::PostedLines>();
        player_ = std::make_unique<client::ScriptPlayer>(std::move(setup));
        return player_->Play(client::LoadScript(client::ScriptFolder() / script), script, [this] {
            Content::RegisterAll(*engine_);
            return engine_->Boot(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize)) != nullptr;
        });
    }

    engine::Engine& Engine() { return *engine_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<standin::Server> standin_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<assets::Catalog> catalog_;
    std::unique_ptr<client::ScriptPlayer> player_;
};

}  // namespace qx::bench
