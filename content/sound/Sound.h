#pragma once

namespace engine {
class Engine;
}

namespace Content::Sound {

// The sound manager's hook template, registered as "Hook/Sound/SoundHook": a mixer "SoundMixer"
// with the groups "Se", "Bgm" and "Voice" (voices) and the four volume parameters at 0 dB, a clip
// table with an effect for every SeEnum name and a track for every BgmEnum name but None, plain
// audio-source templates and the default pool tuning; the settings live in "SoundSettings.txt".
// Also registers the manager's before-first-scene initialiser. Call it once, before the engine
// boots.
void Register(engine::Engine& engine);

}  // namespace Content::Sound
