/*
 * Starts a thumbnail load for each costume the property delivers and puts the picture on the row's
 * image when it arrives.
 */
#include "game/club/dressup/DressAvatarRow.h"

#include "game/data/utility/AssetManager.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui {

void DressAvatarRow::Start() {
    AvatarProperty
        .Subscribe([this](const VxModule::Database::Held<VxModule::Database::Avatar>& avatar) {
            if (!avatar) return;
            Utility::AssetManager::LoadingAvatarAsObservable(avatar->ImageID().value_or(""))
                .Subscribe(
                    [this](const Utility::AssetManager::Picture& picture) {
                        // The image is looked up when the picture arrives, not when the load
                        // starts, since it may be gone by then.
                        if (auto* image = _imgAvatar.Get()) image->SetTexture(picture);
                    },
                    [](std::exception_ptr) { engine::Debug::LogWarning("DressAvatarRow: the thumbnail did not load"); })
                .AddTo(*this);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
