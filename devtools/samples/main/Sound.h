#pragma once

#include <array>

#include "framework/core/reflection/EnumEntry.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace ui {
class Button;
}

namespace Tutorial::Step2_Main_functions::Sound {

// The sample's own sound keys: the names of these values.
struct SourceType {
    enum class BgmEnum { Main = 0 };
    enum class SeEnum { Ok = 0, Cancel = 1 };
    friend constexpr std::array<Dravo::EnumEntry<BgmEnum>, 1> EnumEntries(BgmEnum) { return {{{BgmEnum::Main, "Main"}}}; }
    friend constexpr std::array<Dravo::EnumEntry<SeEnum>, 2> EnumEntries(SeEnum) {
        return {{{SeEnum::Ok, "Ok"}, {SeEnum::Cancel, "Cancel"}}};
    }
};

// Resource folders of the sample clips; no code reads them.
struct Path {
    static constexpr const char* Bgm = "Sounds/BGM";
    static constexpr const char* Se = "Sounds/SE";
};

// Plays its music key, fading out other music at 0.9 per second.
class BgmPlay : public engine::Component {
public:
    static constexpr float FadeSpeed = 0.9f;
    // Set by the content.
    void Set(SourceType::BgmEnum source, ui::Button* button);

protected:
    void Start() override;

private:
    SourceType::BgmEnum _source = SourceType::BgmEnum::Main;
    engine::Handle<ui::Button> _button;
};

// Plays its sound-effect key.
class EffectPlay : public engine::Component {
public:
    void Set(SourceType::SeEnum source, ui::Button* button);

protected:
    void Start() override;

private:
    SourceType::SeEnum _source = SourceType::SeEnum::Ok;
    engine::Handle<ui::Button> _button;
};

}  // namespace Tutorial::Step2_Main_functions::Sound
