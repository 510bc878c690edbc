#pragma once

#include <cstdint>
#include <string>

#include "framework/core/texture/MultipleSpriter.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/MoveAreaModule.h"
#include "game/minigames/tap/PointModule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"

namespace Selvora::Scripts::TapGame {

// A treasure box on the walk area: touched, it pauses every walker, opens (a red one after a
// question), publishes on the treasure stream and goes 2 s later. No step of the game makes one;
// a box placed by content runs Initilaize before it is touched.
class TreasureActor : public engine::Component, public ui::IPointerEnterHandler, public ui::IPointerDownHandler {
public:
    static constexpr std::int32_t CloseTreasureSpriteOffset = 1;
    static constexpr double RemoveAfterOpenSeconds = 2.0;

    void SetWidgets(std::string textureSpriteName, engine::SpriteRenderer* renderer);

    // -1 draws the colour: red (0) one time in five, else 2.
    void Initilaize(std::int32_t colorType);
    void ChangeRandomTreasureBox();
    void RandomPosition();
    void Open();
    void ChangeCloseTreasureBox();
    void DialogChoise();
    void OnPointerEnter(ui::PointerEventData& eventData) override;
    void OnPointerDown(ui::PointerEventData& eventData) override { (void)eventData; }

    bool IsOpen() const { return IsOpen_; }
    bool IsRed() const { return _colorType == 0; }
    std::int32_t ColorType() const { return _colorType; }

private:
    void ShowSprite(std::int32_t index);

    std::string _textureSpriteName;
    engine::Handle<engine::SpriteRenderer> _renderer;
    engine::Handle<ActorFactoryModule> _factory;
    engine::Handle<PointModule> _pointModule;
    engine::Handle<MoveAreaModule> _moveArea;
    Dravo::Utilities::Texture::MultipleSpriter _multipleSpriter;
    std::int32_t _colorType = 0;
    bool IsOpen_ = false;
};

}  // namespace Selvora::Scripts::TapGame
