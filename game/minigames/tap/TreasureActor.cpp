/*
 * Carries a treasure box from set-up to removal. Initilaize fetches the modules through the
 * scene's manager and settles colour, sprite and place, so it has to run first: until then the
 * colour is 0, which counts as red. A pointer entering a closed box leads to DialogChoise, which
 * stops the walkers and calls Open, for a red box only after the first click in a dialog. Open
 * then publishes the event and starts the removal timer.
 */
#include "game/minigames/tap/TreasureActor.h"

#include <exception>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/minigames/tap/TapGameManager.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/operators/SelectMany.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::TapGame {

void TreasureActor::SetWidgets(std::string textureSpriteName, engine::SpriteRenderer* renderer) {
    _textureSpriteName = std::move(textureSpriteName);
    _renderer = renderer;
}

void TreasureActor::Initilaize(std::int32_t colorType) {
    if (auto* modules = Dravo::Di::DiExtends::GetManager<TapGameManager>(*this).TapGameModules()) {
        _factory = modules->ActorFactoryModule();
        _pointModule = modules->PointModule();
        _moveArea = modules->MoveAreaModule();
    }
    // Only -1 draws a colour; another value is used as given and directly selects the sprite.
    if (colorType == -1) colorType = engine::Random::Current().Range(0, 5) == 0 ? 0 : 2;
    _colorType = colorType;
    // Needs `_colorType`, and RandomPosition needs `_moveArea`, so both follow the assignments
    // above.
    ChangeRandomTreasureBox();
    RandomPosition();
}

void TreasureActor::ShowSprite(std::int32_t index) {
    const auto sprites = _multipleSpriter.GetSprite(_textureSpriteName);
    auto sprite = index >= 0 ? _multipleSpriter.AtIndex(sprites, index) : nullptr;
    // An index the sheet does not have keeps the picture shown before and leaves a warning.
    if (sprite == nullptr) {
        engine::Debug::LogWarning("TreasureActor: the sheet '" + _textureSpriteName + "' has no sprite " +
                                  std::to_string(index));
        return;
    }
    if (auto* renderer = _renderer.Get()) renderer->SetSprite(std::move(sprite));
}

void TreasureActor::ChangeRandomTreasureBox() { ShowSprite(_colorType); }

// The closing sprite sits right after its colour's first one in the sheet: colour 0 uses 0 and 1,
// colour 2 uses 2 and 3.
void TreasureActor::ChangeCloseTreasureBox() { ShowSprite(_colorType + CloseTreasureSpriteOffset); }

void TreasureActor::RandomPosition() {
    if (auto* areas = _moveArea.Get())
        transform().SetPosition(areas->AreaRandomPosition(MoveAreaModule::Direction::Center));
}

void TreasureActor::OnPointerEnter(ui::PointerEventData& eventData) {
    (void)eventData;
    if (!IsOpen_) DialogChoise();
}

void TreasureActor::DialogChoise() {
    auto* factory = _factory.Get();
    if (factory != nullptr) factory->CanMoving.SetValue(false);
    if (!IsRed()) {
        Open();
        // A box that is not red opens within this call, so walkers are released at once.
        if (factory != nullptr) factory->CanMoving.SetValue(true);
        return;
    }
    auto dialog = Common::Ui::Dialog::Dialog::YesNo();
    dialog->Title.SetValue(Settings::TextLabelExtends::ReturnTextKey("RewardGetMovieDevilChance"));
    const engine::Handle<TreasureActor> self(this);
    // Chains the opened screen to its first click, so one answer opens the box once.
    dialog->OpenAsObservable()
        .SelectMany([](const engine::Handle<Dravo::URP::DIalog::IYesNo>& screen) {
            auto* opened = screen.Get();
            return opened != nullptr ? opened->ClickSubject().AsObservable().Take(1)
                                     : rx::Empty<Dravo::URP::DIalog::YesNoEnum>();
        })
        .Subscribe(
            [self](Dravo::URP::DIalog::YesNoEnum) {
                auto* box = self.Get();
                if (box == nullptr) return;
                box->Open();
                if (auto* moving = box->_factory.Get()) moving->CanMoving.SetValue(true);
            },
            [](std::exception_ptr error) {
                engine::Debug::LogException(error, "TreasureActor: the box's question did not open");
            })
        .AddTo(*this);
}

void TreasureActor::Open() {
    // Set first, so that a pointer entering during the removal delay no longer reaches
    // DialogChoise.
    IsOpen_ = true;
    ChangeCloseTreasureBox();
    if (auto* points = _pointModule.Get()) points->AddTreasurePointEventer().OnNext(0);
    // Tied to this component, so the timer cannot fire on a box already destroyed.
    rx::Timer(RemoveAfterOpenSeconds)
        .Subscribe([this](std::int64_t) { engine::Destroy(&gameObject()); })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::TapGame
