/*
 * Builds dialog frames, each a new shared object that is given the path of its screen. The factory
 * methods come in pairs: the one without arguments goes through FromPath, which hands the frame
 * the path of the standard window, while the one taking a window goes through InWindow, which
 * hands it that window's handle. The frame constructor chosen this way decides where the screens
 * will appear. CreateUnlimitedDialogWindow stands apart, since it instantiates a window object at
 * once and involves no frame.
 */
#include "framework/presentation/dialog/Dialog.h"

#include <string>
#include <utility>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"

namespace Common::Ui::Dialog {

namespace {

// Frame needs a constructor taking the window path and then the screen path. Both are strings, so
// swapping them would still compile.
template <class Frame>
std::shared_ptr<Frame> FromPath(const char* screenPath) {
    return std::make_shared<Frame>(std::string(Dialog::DialogWindow), std::string(screenPath));
}

// Frame needs a second constructor here, taking a window handle and a screen path. The handle is
// passed by value and moved into that call.
template <class Frame>
std::shared_ptr<Frame> InWindow(Dialog::WindowRef window, const char* screenPath) {
    return std::make_shared<Frame>(std::move(window), std::string(screenPath));
}

}  // namespace

std::shared_ptr<ConfirmFrame> Dialog::Confirm() { return FromPath<ConfirmFrame>(ConfirmScreen); }
std::shared_ptr<ConfirmFrame> Dialog::Confirm(WindowRef window) {
    return InWindow<ConfirmFrame>(std::move(window), ConfirmScreen);
}
std::shared_ptr<NoticeFrame> Dialog::Notice() { return FromPath<NoticeFrame>(NoticeScreen); }
std::shared_ptr<NoticeFrame> Dialog::Notice(WindowRef window) {
    return InWindow<NoticeFrame>(std::move(window), NoticeScreen);
}
std::shared_ptr<YesNoFrame> Dialog::YesNo() { return FromPath<YesNoFrame>(YesNoScreen); }
std::shared_ptr<YesNoFrame> Dialog::YesNo(WindowRef window) {
    return InWindow<YesNoFrame>(std::move(window), YesNoScreen);
}
// The same frame type as YesNo, so callers handle both alike; just the screen path differs.
std::shared_ptr<YesNoFrame> Dialog::LimitBreak() { return FromPath<YesNoFrame>(LimitBreakScreen); }
std::shared_ptr<YesNoFrame> Dialog::LimitBreak(WindowRef window) {
    return InWindow<YesNoFrame>(std::move(window), LimitBreakScreen);
}
std::shared_ptr<LoadingFrame> Dialog::Loading() { return FromPath<LoadingFrame>(LoadingScreen); }
std::shared_ptr<LoadingFrame> Dialog::Loading(WindowRef window) {
    return InWindow<LoadingFrame>(std::move(window), LoadingScreen);
}
std::shared_ptr<ImageFrame> Dialog::Image() { return FromPath<ImageFrame>(ImageScreen); }
std::shared_ptr<ImageFrame> Dialog::Image(WindowRef window) {
    return InWindow<ImageFrame>(std::move(window), ImageScreen);
}
std::shared_ptr<InputFrame> Dialog::Input() { return FromPath<InputFrame>(InputScreen); }
std::shared_ptr<InputFrame> Dialog::Input(WindowRef window) {
    return InWindow<InputFrame>(std::move(window), InputScreen);
}
std::shared_ptr<ItemYesNoFrame> Dialog::ItemYesNo() { return FromPath<ItemYesNoFrame>(ItemYesNoScreen); }
std::shared_ptr<ItemYesNoFrame> Dialog::ItemYesNo(WindowRef window) {
    return InWindow<ItemYesNoFrame>(std::move(window), ItemYesNoScreen);
}
std::shared_ptr<ProgressFrame> Dialog::Progress() { return FromPath<ProgressFrame>(ProgressScreen); }
std::shared_ptr<ProgressFrame> Dialog::Progress(WindowRef window) {
    return InWindow<ProgressFrame>(std::move(window), ProgressScreen);
}
std::shared_ptr<EnlargeFrame> Dialog::Enlarge() { return FromPath<EnlargeFrame>(EnlargeScreen); }
std::shared_ptr<EnlargeFrame> Dialog::Enlarge(WindowRef window) {
    return InWindow<EnlargeFrame>(std::move(window), EnlargeScreen);
}
// Reuses ConfirmFrame with another screen, so whatever that screen needs has to fit what
// ConfirmFrame does.
std::shared_ptr<ConfirmFrame> Dialog::Maintenance() { return FromPath<ConfirmFrame>(MaintenanceScreen); }
std::shared_ptr<ConfirmFrame> Dialog::Maintenance(WindowRef window) {
    return InWindow<ConfirmFrame>(std::move(window), MaintenanceScreen);
}

engine::GameObject& Dialog::CreateUnlimitedDialogWindow() {
    const engine::Template* source = engine::Resources::Current().Load(UnlimitedDialogWindow);
    // The check has to come before Instantiate, which is given the dereferenced pointer. The
    // exception carries the resource path, so the log can show which template was not found.
    if (source == nullptr) throw lang::ArgumentNullException(std::string(UnlimitedDialogWindow));
    engine::GameObject& window = engine::Instantiate(*source);
    // Position and rotation are set explicitly, so the result does not depend on the pose the new
    // object starts with. Scale is left as it is.
    window.transform().SetPosition(engine::Vector3::zero());
    window.transform().SetRotation(engine::Quaternion::identity());
    return window;
}

}  // namespace Common::Ui::Dialog
