/*
 * Turns a root path, a name and a suffix into a stream of one loaded asset, with all the loaders
 * sharing the Load template. Load judges the name when called, but reports a refusal, checks the
 * catalog and starts the load only on subscription. Held then picks the asset of the wanted type
 * out of the loaded file. The character loader adds a step that places a new object in the scene,
 * and the voice code loader first gets its file name from Nuvela.
 */
#include "game/data/utility/AssetManager.h"

#include <utility>

#include "platform/assets/Catalog.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "platform/scenario/AssetFileManager.h"

namespace Selvora::Scripts::Utility {

namespace {

// Whether a name stays below the root it is put under.
bool StaysBelowRoot(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    // Checks whole segments only, so "a..b" passes and "a/.." does not. The bound is <= because
    // start may equal the size after a trailing slash: "a/" ends with an empty segment at 2, which
    // substr still accepts.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Declared without a body, so Load works only for the asset types specialised below; another type
// needs its own specialisation.
template <class T>
const std::shared_ptr<const T>& Held(const scenario::AssetFile& file);
template <>
const std::shared_ptr<const ui::Texture>& Held(const scenario::AssetFile& file) {
    return file.Texture();
}
template <>
const std::shared_ptr<const engine::AudioClip>& Held(const scenario::AssetFile& file) {
    return file.Sound();
}
template <>
const std::shared_ptr<const engine::Template>& Held(const scenario::AssetFile& file) {
    return file.Object();
}

template <class T>
rx::Observable<std::shared_ptr<const T>> Load(std::string_view root, std::string name,
                                              std::string_view suffix) {
    const bool safe = StaysBelowRoot(name);
    const bool empty = name.empty();
    std::string path = std::string(root) + "/" + name + std::string(suffix);
    // Runs once per subscription, possibly long after Load has returned, so everything is captured
    // by value and root is copied out of its view.
    return rx::Create<std::shared_ptr<const T>>([safe, empty, root = std::string(root), name, path = std::move(path)](
                                                    rx::Observer<std::shared_ptr<const T>> observer) {
        if (!safe) {
            // An empty name is a master row that names no asset (a world without sample content);
            // any other is refused as unsafe.
            if (empty)
                engine::Debug::LogWarning("AssetManager: refused a name that would leave " + root +
                                          ": the row names none (no sample content)");
            else
                engine::Debug::LogError("AssetManager: refused a name that would leave " + root);
            observer.OnError(
                std::make_exception_ptr(lang::ArgumentException("the name would leave the content root")));
            return rx::Disposable::Empty();
        }
        // Without a current catalog this check is skipped and the load is tried anyway.
        if (const assets::Catalog* catalog = assets::Catalog::TryCurrent(); catalog && !catalog->Holds(path)) {
            // A master row of another world names content this build does not ship: one warning,
            // and the load fails a frame later as a failed load does, not four error lines.
            engine::Debug::LogWarning("AssetManager: " + path + " has no sample content: " + name);
            rx::FrameScheduler* scheduler = rx::FrameScheduler::Current();
            // With no scheduler there is no later frame to wait for, so the error arrives during
            // the subscription itself.
            if (scheduler == nullptr) {
                observer.OnError(std::make_exception_ptr(lang::Exception("object is null")));
                return rx::Disposable::Empty();
            }
            // Subscribed in frame 100, the observer gets its error in the Update phase of frame
            // 101.
            auto work = scheduler->AtFrame(scheduler->Clock().FrameCount + 1, rx::FramePhase::Update, [observer] {
                observer.OnError(std::make_exception_ptr(lang::Exception("object is null")));
            });
            // Disposing before that frame cancels the pending error, unlike a real load, which has
            // nothing to cancel.
            return rx::Disposable::Create([work] { work->Cancel(); });
        }
        engine::Debug::Log(path);
        scenario::AssetFileManager::Load(
            scenario::AssetFileManager::GetFileCreateIfMissing(path),
            [observer](const scenario::AssetFile* file) {
                // A null file and a file without an asset of type T both end in the same error.
                // The copied shared_ptr keeps the asset alive apart from the file.
                const std::shared_ptr<const T> asset = file != nullptr ? Held<T>(*file) : nullptr;
                if (asset == nullptr) {
                    observer.OnError(std::make_exception_ptr(lang::Exception("object is null")));
                    return;
                }
                observer.OnNext(asset);
                observer.OnCompleted();
            });
        return rx::Disposable::Empty();
    });
}

}  // namespace

rx::Observable<AssetManager::Clip> AssetManager::LoadingVoiceAsObservable(std::string fileName) {
    return Load<engine::AudioClip>(VoiceRootPath, std::move(fileName), ".wav");
}

rx::Observable<AssetManager::Clip> AssetManager::LoadingBgmAsObservable(std::string fileName) {
    return Load<engine::AudioClip>(BgmRootPath, std::move(fileName), "");
}

rx::Observable<AssetManager::Picture> AssetManager::LoadingStillAsObservable(std::string fileName) {
    return Load<ui::Texture>(StillRootPath, std::move(fileName), "");
}

rx::Observable<AssetManager::Picture> AssetManager::LoadingAvatarAsObservable(std::string fileName) {
    return Load<ui::Texture>(AvatarRootPath, std::move(fileName), ".png");
}

rx::Observable<engine::Handle<engine::GameObject>> AssetManager::LoadingCharacterAsObservable(
    std::string modelName) {
    // The object is made inside Select, so each subscription that loads the model puts another
    // character in the scene.
    return Load<engine::Template>(CharacterRootPath, std::move(modelName), "")
        .Select([](const std::shared_ptr<const engine::Template>& model) {
            engine::GameObject& character = engine::Instantiate(*model);
            engine::Transform& transform = character.transform();
            transform.SetLocalPosition(engine::Vector3{0, -10, 0});
            transform.SetLocalRotation(engine::Quaternion::AngleAxis(180, engine::Vector3::up()));
            transform.SetLocalScale(engine::Vector3{10, 10, 10});
            return engine::Handle<engine::GameObject>(character);
        });
}

// The name is settled at the call, not at subscription: a random character drawn here stays the
// same for every subscriber. An empty name from FileName goes on to Load, which fails the stream
// with ArgumentException.
rx::Observable<AssetManager::Clip> AssetManager::LoadingVoiceSeAsObservable(
    Nuvela::VoiceSe::Code code, const VxModule::Database::Character* character) {
    return LoadingVoiceAsObservable(Nuvela::VoiceSe::FileName(code, character));
}

}  // namespace Selvora::Scripts::Utility
