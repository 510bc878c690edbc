#pragma once

#include <memory>

#include "framework/presentation/dialog/frames/ConfirmFrame.h"
#include "framework/presentation/dialog/frames/EnlargeFrame.h"
#include "framework/presentation/dialog/frames/ImageFrame.h"
#include "framework/presentation/dialog/frames/InputFrame.h"
#include "framework/presentation/dialog/frames/ItemYesNoFrame.h"
#include "framework/presentation/dialog/frames/LoadingFrame.h"
#include "framework/presentation/dialog/frames/NoticeFrame.h"
#include "framework/presentation/dialog/frames/ProgressFrame.h"
#include "framework/presentation/dialog/frames/YesNoFrame.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::Window {
class WindowPresenterBase;
}

namespace Common::Ui::Dialog {

// The factory of every dialog of the game. Without an argument a frame opens a new dialog
// window on its first opening; with a window it pushes its screens into that one. Set the
// frame's texts, then subscribe its OpenAsObservable.
class Dialog {
public:
    using WindowRef = engine::Handle<Dravo::URP::Window::WindowPresenterBase>;

    static constexpr const char* DialogWindow = "UI/Window/DialogWindow";
    static constexpr const char* UnlimitedDialogWindow = "UI/Window/UnlimitedDialogWindow";
    static constexpr const char* ConfirmScreen = "UI/Screen/Dialog/ConfirmScreen";
    static constexpr const char* NoticeScreen = "UI/Screen/Dialog/NoticeScreen";
    static constexpr const char* YesNoScreen = "UI/Screen/Dialog/YesNoScreen";
    static constexpr const char* LimitBreakScreen = "UI/Screen/Dialog/LimitBreakScreen";
    static constexpr const char* LoadingScreen = "UI/Screen/Dialog/LoadingScreen";
    static constexpr const char* ImageScreen = "UI/Screen/Dialog/ImageScreen";
    static constexpr const char* InputScreen = "UI/Screen/Dialog/InputScreen";
    static constexpr const char* ItemYesNoScreen = "UI/Screen/Dialog/ItemYesNoScreen";
    static constexpr const char* ProgressScreen = "UI/Screen/Dialog/ProgressScreen";
    static constexpr const char* EnlargeScreen = "UI/Screen/Dialog/EnlargeScreen";
    static constexpr const char* MaintenanceScreen = "UI/Screen/Dialog/MaintenanceScreen";

    Dialog() = delete;

    static std::shared_ptr<ConfirmFrame> Confirm();
    static std::shared_ptr<ConfirmFrame> Confirm(WindowRef window);
    static std::shared_ptr<NoticeFrame> Notice();
    static std::shared_ptr<NoticeFrame> Notice(WindowRef window);
    static std::shared_ptr<YesNoFrame> YesNo();
    static std::shared_ptr<YesNoFrame> YesNo(WindowRef window);
    static std::shared_ptr<YesNoFrame> LimitBreak();
    static std::shared_ptr<YesNoFrame> LimitBreak(WindowRef window);
    static std::shared_ptr<LoadingFrame> Loading();
    static std::shared_ptr<LoadingFrame> Loading(WindowRef window);
    static std::shared_ptr<ImageFrame> Image();
    static std::shared_ptr<ImageFrame> Image(WindowRef window);
    static std::shared_ptr<InputFrame> Input();
    static std::shared_ptr<InputFrame> Input(WindowRef window);
    static std::shared_ptr<ItemYesNoFrame> ItemYesNo();
    static std::shared_ptr<ItemYesNoFrame> ItemYesNo(WindowRef window);
    static std::shared_ptr<ProgressFrame> Progress();
    static std::shared_ptr<ProgressFrame> Progress(WindowRef window);
    static std::shared_ptr<EnlargeFrame> Enlarge();
    static std::shared_ptr<EnlargeFrame> Enlarge(WindowRef window);
    static std::shared_ptr<ConfirmFrame> Maintenance();
    static std::shared_ptr<ConfirmFrame> Maintenance(WindowRef window);

    // A new free-standing window object at the world origin, in no window stack; the caller places
    // its popup panels under it and destroys it. lang::ArgumentNullException when the template is
    // missing.
    static engine::GameObject& CreateUnlimitedDialogWindow();
};

}  // namespace Common::Ui::Dialog
