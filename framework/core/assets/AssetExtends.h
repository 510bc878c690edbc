#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/assets/Catalog.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Object.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/task/Delay.h"
#include "platform/task/FirstValue.h"
#include "platform/task/Task.h"

namespace Common::AssetCatalogSystem {

// Awaitable loads of one asset. Each starts its work only when the task is first awaited, and
// gives nothing (null), never an error, when the asset cannot be had.
struct AssetExtends {
    // A task that runs the factory when first awaited.
    template <class T>
    static task::Task<T> Create(std::function<task::Task<T>()> factory) {
        auto made = factory();
        auto value = co_await made;
        co_return value;
    }

    // The engine resource of type T at the path (templates, text assets, sprite atlases, data),
    // a frame later, as the engine's asynchronous load; null when the path holds no T.
    template <class T>
    static task::Task<const T*> LoadResources(std::string path) {
        co_await task::Yield();
        auto& resources = engine::Resources::Current();
        if constexpr (std::is_same_v<T, engine::Template>) {
            co_return resources.Load(path);
        } else if constexpr (std::is_same_v<T, engine::TextAsset>) {
            co_return resources.LoadText(path);
        } else if constexpr (std::is_same_v<T, engine::SpriteAtlas>) {
            co_return resources.LoadSpriteAtlas(path);
        } else {
            co_return resources.template LoadData<T>(path);
        }
    }

    // The catalogue's asset of type T at the address; see assets::Catalog::Load for the types.
    // The load operation is not released.
    template <class T>
    static task::Task<std::shared_ptr<const T>> LoadCatalogAsset(std::string key) {
        auto operation = assets::Catalog::Current().Load<T>(key);
        auto asset = co_await Completion(std::move(operation));
        co_return asset;
    }
    // A key given as any object: the address text it holds; anything else loads nothing.
    template <class T>
    static task::Task<std::shared_ptr<const T>> LoadCatalogAsset(lang::Object key) {
        std::string address;
        if (const auto* text = key.As<std::string>()) {
            address = *text;
        } else if (const auto* chars = key.As<const char*>(); chars != nullptr && *chars != nullptr) {
            address = *chars;
        } else {
            engine::Debug::LogError("assets: a catalogue key must be an address text; nothing is loaded.");
            co_return nullptr;
        }
        auto asset = co_await LoadCatalogAsset<T>(std::move(address));
        co_return asset;
    }
    template <class T>
    static task::Task<std::shared_ptr<const T>> LoadCatalogAsset(assets::ResourceLocation location) {
        auto operation = assets::Catalog::Current().Load<T>(location);
        auto asset = co_await Completion(std::move(operation));
        co_return asset;
    }

private:
    // Temporaries inside a co_await expression are kept out of it: GCC 12 destroys a capturing
    // lambda made there twice.
    template <class R>
    static task::Task<R> Completion(assets::AsyncOperation<R> operation) {
        auto completed = rx::Create<R>([operation](rx::Observer<R> observer) {
            operation.OnCompleted([observer](const assets::AsyncOperation<R>& done) {
                observer.OnNext(done.result());
                observer.OnCompleted();
            });
            return rx::Disposable::Empty();
        });
        auto result = co_await task::FirstValue(std::move(completed));
        co_return result;
    }
};

}  // namespace Common::AssetCatalogSystem
