/*
 * Sets up the console panel in debug builds and removes it in others. Hook gives each row maker
 * the console, this object as disposer, the scroll view and its own template, then starts it on
 * its bus. Last it follows IsOpen, which drives Open and Close on the canvas object.
 */
#include "devtools/console/DebugConsoleUiHook.h"

#include "devtools/console/DebugConsole.h"
#include "devtools/console/DebugConsoleView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/Canvas.h"

namespace Dravo::Debugger {

void DebugConsoleUiHook::Hook(lang::Object present, Di::BaseManager& baseManager) {
    (void)present;
    if (!engine::Engine::Current().App().isDebugBuild()) {
        engine::Destroy(&gameObject());
        return;
    }
    auto* console = dynamic_cast<DebugConsole*>(&baseManager);
    if (console == nullptr) {
        engine::Debug::LogError("DebugConsoleUiHook: needs the console manager");
        return;
    }
    _debugConsole = console;
    if (_canvas.Get() != nullptr) _canvas->SetSortingOrder(SortingOrder);

    _debugConsoleUiActionButton = std::make_unique<DebugConsoleUiActionButton>(
        ViewItem(*console, gameObject(), _scrollView.Get(), _buttonNodeTemplate));
    _debugConsoleUiActionButton->SetAction();
    // Same view and disposer as the button maker, but its own template and its own UiDictionary,
    // so a text row and a button row may share a key.
    _debugConsoleUiActionText = std::make_unique<DebugConsoleUiActionText>(
        ViewItem(*console, gameObject(), _scrollView.Get(), _textNodeTemplate));
    _debugConsoleUiActionText->SetAction();

    // A reactive property hands over its current value on subscribing, so the panel takes the
    // right state at once, without waiting for the first toggle.
    console->ConsoleAction()
        .IsOpen.Subscribe([this](bool open) {
            if (open)
                Open();
            else
                Close();
        })
        .AddTo(*this);
}

void DebugConsoleUiHook::Open() {
    if (ui::Canvas* canvas = _canvas.Get()) canvas->gameObject().SetActive(true);
}

void DebugConsoleUiHook::Close() {
    if (ui::Canvas* canvas = _canvas.Get()) canvas->gameObject().SetActive(false);
}

}  // namespace Dravo::Debugger
