/*
 * Drives the avatar's mouth shapes from the scenario engine's typing state. Start takes the
 * avatar's title as both object name and character label and connects OnCheckText, which switches
 * text lip sync on or off from the current page. While playing, CoUpdateLipSync steps through a
 * fixed table of mouth shapes, and OnStopLipSync closes the mouth.
 */
#include "game/kit/scenario/AvatarLipSync.h"

#include <cmath>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/task/Delay.h"

namespace Selvora::Scripts::Scenario {

using avatar::BlendShapePreset;
using avatar::ShapeKey;

scenario::PlayEngine* AvatarLipSync::Engine() {
    if (engine_.Get() == nullptr) engine_ = engine::FindObjectOfType<scenario::PlayEngine>();
    return engine_.Get();
}

void AvatarLipSync::Start() {
    Duration = 0.05f;
    Interval = 0.1f;
    meta_ = GetComponent<avatar::AvatarMeta>();
    proxy_ = GetComponent<avatar::BlendShapeProxy>();
    const std::string title = meta_.Get() != nullptr ? meta_->Title : std::string();
    gameObject().SetName(title);
    CharacterLabel = title;
    // Lip sync stays off until the label and the check handler are both in place.
    SetEnableLipSync(false);
    check_ = OnCheckTextLipSync().Connect([this](scenario::LipSyncBase& lipSync) { OnCheckText(lipSync); });
    SetEnableLipSync(true);
}

void AvatarLipSync::OnCheckText(scenario::LipSyncBase& lipSync) {
    scenario::PlayEngine* running = Engine();
    if (running == nullptr) {
        // With no engine there is no page to follow, so the mouth must not move for text.
        lipSync.EnableTextLipSync = false;
        return;
    }
    const scenario::Page& page = running->GetPage();
    // Both conditions are needed: the page is still typing, and its label is this avatar's title
    // or the fixed shared label.
    lipSync.EnableTextLipSync =
        page.IsTyping() && (page.CharacterLabel() == CharacterLabel || page.CharacterLabel() == SelectedCharacterLabel);
}

void AvatarLipSync::OnStartLipSync() {
    LipSync2D::OnStartLipSync();
    if (avatar::BlendShapeProxy* proxy = proxy_.Get()) proxy->ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::A), 0.5f);
}

void AvatarLipSync::OnStopLipSync() {
    LipSync2D::OnStopLipSync();
    SetMouth(0, 0, 0, 0, 0);
}

// Writes all five vowels on each call, so a weight left by the previous shape cannot linger; five
// zeros close the mouth.
void AvatarLipSync::SetMouth(float a, float i, float u, float e, float o) {
    avatar::BlendShapeProxy* proxy = proxy_.Get();
    if (proxy == nullptr) return;
    proxy->ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::A), a);
    proxy->ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::I), i);
    proxy->ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::U), u);
    proxy->ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::E), e);
    proxy->ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::O), o);
}

namespace {

// The settings are floats; 0.05f is a hair above 0.05 s and would cost a fourth frame at 60 fps.
double Seconds(float value) { return std::round(static_cast<double>(value) * 1e6) / 1e6; }

}  // namespace

task::Task<void> AvatarLipSync::CoUpdateLipSync(task::CancellationToken token) {
    // One cycle: five shapes of Duration each, then the pause.
    static constexpr float kShapes[5][5] = {
        {0.2f, 0, 0, 0.4f, 0}, {0, 0.4f, 0, 0.2f, 0}, {0, 0.2f, 0.4f, 0, 0}, {0, 0, 0.2f, 0, 0.4f}, {0.4f, 0, 0, 0, 0.2f}};
    while (IsPlaying()) {
        for (const auto& shape : kShapes) {
            SetMouth(shape[0], shape[1], shape[2], shape[3], shape[4]);
            // With the values from Start a full cycle takes 5 x 0.05 s of shapes plus a 0.1 s
            // pause, about 0.35 s.
            co_await task::Delay(Seconds(Duration), token);
        }
        // Skips the pause when playing ended during the five shapes.
        if (!IsPlaying()) break;
        co_await task::Delay(Seconds(Interval), token);
    }
}

}  // namespace Selvora::Scripts::Scenario
