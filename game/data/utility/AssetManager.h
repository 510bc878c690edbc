#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/utility/Nuvela.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/rendering/Texture.h"

namespace Selvora::Scripts::Utility {

// Typed loads of voices, music, stills, costume thumbnails and character models by content path,
// through the scenario engine's asset-file manager. Each stream loads on subscription (anew for
// each), emits one asset and completes; it fails with "object is null" when nothing of the wanted
// type could be loaded. Disposing it does not stop a load that has started.
//
// The names come from the server (spells, file names, model names, image ids): a name that would
// leave its root ("..", an absolute path, a backslash, or none at all) is refused, failing the
// stream with lang::ArgumentException, before anything is asked of the content.
class AssetManager {
public:
    AssetManager() = delete;

    static constexpr std::string_view CharacterRootPath = "SelvoraProject/Texture/Character";
    static constexpr std::string_view StillRootPath = "SelvoraProject/Texture/Event";
    static constexpr std::string_view VoiceRootPath = "SelvoraProject/Sound/Voice";
    static constexpr std::string_view BgmRootPath = "SelvoraProject/Sound/BGM";
    static constexpr std::string_view AvatarRootPath = "SelvoraProject/Texture/CostumeThumbnail";

    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Picture = std::shared_ptr<const ui::Texture>;

    // "<voice root>/<fileName>.wav"
    static rx::Observable<Clip> LoadingVoiceAsObservable(std::string fileName);
    // "<music root>/<fileName>"
    static rx::Observable<Clip> LoadingBgmAsObservable(std::string fileName);
    // "<still root>/<fileName>"
    static rx::Observable<Picture> LoadingStillAsObservable(std::string fileName);
    // "<thumbnail root>/<fileName>.png"
    static rx::Observable<Picture> LoadingAvatarAsObservable(std::string fileName);
    // "<character root>/<modelName>", made into a new object at the scene root, 10 times its size,
    // turned about the up axis and 10 below the origin.
    static rx::Observable<engine::Handle<engine::GameObject>> LoadingCharacterAsObservable(
        std::string modelName);
    // The voice of the code for the character (or a random featured one).
    static rx::Observable<Clip> LoadingVoiceSeAsObservable(Nuvela::VoiceSe::Code code,
                                                           const VxModule::Database::Character* character);
};

}  // namespace Selvora::Scripts::Utility
