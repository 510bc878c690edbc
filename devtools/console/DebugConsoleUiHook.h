/*
 * Ties the panel's canvas, scroll view and row templates to the two row makers and the IsOpen
 * flag. The setters have to run before Hook, which copies the view and templates into the makers;
 * setting them later does not reach makers already built.
 */
#pragma once

#include <memory>

#include "devtools/console/DebugConsoleUiActionButton.h"
#include "devtools/console/DebugConsoleUiActionText.h"
#include "framework/core/hook/Hooker.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"

namespace ui {
class Canvas;
}

namespace Dravo::Debugger {

class DebugConsole;
class DebugConsoleView;

// The console's panel: the rows of both buses in one scroll view, shown while IsOpen holds;
// debug builds only.
class DebugConsoleUiHook : public Hook::Hooker {
public:
    // One below the toggle hook's 1001, so the toggle sorts above the open panel.
    static constexpr int SortingOrder = 1000;

    // Set by the template.
    void SetCanvas(ui::Canvas* canvas) { _canvas = canvas; }
    void SetScrollView(DebugConsoleView* view) { _scrollView = view; }
    void SetNodeTemplates(std::shared_ptr<const engine::Template> button, std::shared_ptr<const engine::Template> text) {
        _buttonNodeTemplate = std::move(button);
        _textNodeTemplate = std::move(text);
    }

    void Hook(lang::Object present, Di::BaseManager& baseManager) override;
    // Open and Close switch the canvas object and leave IsOpen as it was; set IsOpen to keep flag
    // and panel in step.
    void Open();
    void Close();

private:
    engine::Handle<ui::Canvas> _canvas;
    engine::Handle<DebugConsoleView> _scrollView;
    std::shared_ptr<const engine::Template> _buttonNodeTemplate;
    std::shared_ptr<const engine::Template> _textNodeTemplate;
    engine::Handle<DebugConsole> _debugConsole;
    // The bus subscriptions capture the makers' addresses, so both makers must live as long as
    // those subscriptions.
    std::unique_ptr<DebugConsoleUiActionButton> _debugConsoleUiActionButton;
    std::unique_ptr<DebugConsoleUiActionText> _debugConsoleUiActionText;
};

}  // namespace Dravo::Debugger
