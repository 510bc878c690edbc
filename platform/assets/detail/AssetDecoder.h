#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/ui/rendering/Texture.h"

namespace assets::detail {

// Assets from the bytes of their files. Each throws lang::FormatException, saying why, for bytes
// that are not of its kind. `name` is the asset's name (the file's stem); `address` names an
// object template.
struct AssetDecoder {
    static std::shared_ptr<const engine::TextAsset> Text(std::string name, std::string bytes);
    // A PNG image: its size from the header.
    static std::shared_ptr<const ui::Texture> Texture(std::string name, std::string_view bytes);
    // A RIFF WAVE sound: its format and length from the "fmt " and "data" chunks.
    static std::shared_ptr<const engine::AudioClip> AudioClip(std::string name, std::string_view bytes);
    // {"Name": "<root>", "Children": [ {"Name": ..., "Children": [...]}, ... ]}: a template that
    // builds the named children under the instance's root ("Name" of the top is not used; the
    // engine names the instance after the template).
    static std::shared_ptr<const engine::Template> Object(std::string address, std::string_view bytes);
};

}  // namespace assets::detail
