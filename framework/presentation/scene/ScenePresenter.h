#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/presentation/screen/ScreenEvent.h"
#include "framework/presentation/window/WindowEvent.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/disposables/CompositeDisposable.h"

namespace Dravo::URP::Window {
class WindowPresenterBase;
}

namespace Dravo::URP::Scene {

// Keeps the modal and the modeless window stacks (index 0 on top), opens windows from templates
// and routes the back key to the screen on top. The stacks only refer to windows: a window
// belongs to the scene it was instantiated into and leaves its stack when its object is
// destroyed, with its scene or otherwise. The window that becomes the top through a removal
// runs OnCloseIn; one that becomes the top through a screen change of its own makes every other
// window of its stack run OnOpenOut.
class ScenePresenter : public engine::Component {
public:
    using WindowRef = engine::Handle<Window::WindowPresenterBase>;

    class WindowTemplateMissingException : public lang::Exception {
    public:
        WindowTemplateMissingException() : lang::Exception(Message) {}

        static constexpr const char* Message = "プレファブがないため、Windowを生成出来ませんでした";
    };

    // Instantiates the template at the root of the active scene and stacks the window by its
    // Type (Free windows are not stacked). A missing template raises
    // WindowTemplateMissingException and makes nothing; a Type outside the three kinds raises
    // lang::ArgumentOutOfRangeException and leaves the instance unstacked. The window's OnOpen
    // runs on its first frame; its screens are opened by the caller.
    Window::WindowPresenterBase& OpenWindow(const engine::Template* source);
    // The template at a resource path.
    Window::WindowPresenterBase& OpenWindow(std::string_view path);

    const std::vector<WindowRef>& ModalStack() const { return _modalStack; }
    const std::vector<WindowRef>& ModelessStack() const { return _modelessStack; }

protected:
    void Awake() override;
    void OnDestroy() override { runs_.Dispose(); }

private:
    void SetupStack(std::vector<WindowRef>& stack);
    void OnBackKey();

    std::vector<WindowRef> _modalStack;
    std::vector<WindowRef> _modelessStack;
    std::shared_ptr<Window::WindowEvent> _windowEvent;
    std::shared_ptr<Screen::ScreenEvent> _screenEvent;
    // The sequence runs the presenter starts; they end with it.
    rx::CompositeDisposable runs_;
};

}  // namespace Dravo::URP::Scene
