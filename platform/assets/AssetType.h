#pragma once

namespace assets {

// What a catalogue entry holds, by the "Type" of its index entry.
enum class AssetType {
    Text,       // engine::TextAsset: the file's bytes
    Texture,    // ui::Texture: a PNG image's name and size
    AudioClip,  // engine::AudioClip: a WAV sound's name, length and format
    Object,     // engine::Template: an object tree of names, in JSON
};

}  // namespace assets
