/*
 * Adds a scored walker's points to the visit's totals. A number sent on the character-point
 * subject goes through AddPoint to SetChar, which raises and saves both totals; the walker count
 * is then handed on. Awake has to run before the first number is sent, since a subject does not
 * replay.
 */
#include "game/minigames/tap/PointModule.h"

#include <string>

#include "game/minigames/tap/ActorFactoryModule.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::TapGame {

void PointModule::Awake() {
    _addCharacterPoint.AsObservable().Subscribe([this](std::int32_t point) { AddPoint(point); }).AddTo(*this);
}

void PointModule::AddPoint(std::int32_t point) {
    SetChar(point);
    auto* factory = _factory.Get();
    // The score is already saved here, so a missing factory costs only the count.
    if (factory == nullptr) return;
    const std::int32_t count = factory->SdActorCount.Value();
    engine::Debug::Log("SdActorCount: " + std::to_string(count));
    // Still counts the walker just scored: it leaves a second later.
    ActorFactoryModule::SetLocalSdActorCount(count);
}

void PointModule::SetChar(std::int32_t point) {
    _expContainer += point;
    TapCountProperty.SetValue(TapCountProperty.Value() + 1);
    engine::PlayerPrefs::SetInt(KeyWorkExp, _expContainer);
    engine::PlayerPrefs::SetInt(KeyTapCount, TapCountProperty.Value());
    engine::PlayerPrefs::Save();
}

}  // namespace Selvora::Scripts::TapGame
