/*
 * Supplies the layouts that the dialog framework loads by path. Register adds two window
 * templates, one template per dialog screen and the item atlas; a template runs later, on an empty
 * root, when its path is instantiated. Each screen template builds its widgets with the small
 * helpers at the top and passes them to the screen component through setters, so the component
 * never searches for them by name. Windows carry the canvas and screens do not, so a screen has to
 * be placed inside a window to be seen. Some object names still matter to other code, as noted
 * beside them.
 */
#include "content/dialog/Dialog.h"

#include <string>

#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/Confirm.h"
#include "framework/presentation/dialog/screens/Enlarge.h"
#include "framework/presentation/dialog/screens/Input.h"
#include "framework/presentation/dialog/screens/ItemYesNo.h"
#include "framework/presentation/dialog/screens/Loading.h"
#include "framework/presentation/dialog/screens/Progress.h"
#include "framework/presentation/dialog/screens/SpriteImage.h"
#include "framework/presentation/dialog/screens/YesNo.h"
#include "framework/presentation/window/ModalWindow.h"
#include "game/kit/faces/ObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/CanvasScaler.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"

namespace Content::Dialog {

namespace {

using Common::Ui::Dialog::Enlarge;
using Factory = Common::Ui::Dialog::Dialog;
namespace Screens = Dravo::URP::DIalog;

// The layouts are laid out for a 1080 x 1920 portrait reference screen.
constexpr engine::Vector2 ReferenceResolution{1080, 1920};
// Above the scene's own canvases; the enlarged still raises its window further, to 999.
constexpr int DialogSortingOrder = 500;

// Makes a window root that scales with the screen against the 1080 x 1920 reference, so the
// positions in this code are reference units and not pixels.
void Canvas(engine::GameObject& root, int sortingOrder) {
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = root.AddComponent<ui::CanvasScaler>();
    scaler->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(ReferenceResolution);
    // Halfway between following the width (0) and following the height (1), so neither side alone
    // decides the scale on a screen of another shape.
    scaler->SetMatchWidthOrHeight(0.5f);
    root.AddComponent<ui::GraphicRaycaster>();
}

// Positions are offsets from the parent and y grows upwards: the title sits at 480 and the buttons
// at -480. The new object belongs to the parent's hierarchy, and the reference is for setting it
// up.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size) {
    auto& child = engine::GameObject::Create(std::move(name), &parent.transform());
    auto* rect = child.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return child;
}

// Labels ignore raycasts, so a caption does not take the tap meant for the button or panel beneath
// it.
ui::RichText* Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                    engine::Vector2 size = {800, 80}) {
    auto* label = Child(parent, std::move(name), position, size).AddComponent<ui::RichText>();
    label->SetRaycastTarget(false);
    return label;
}

// The image is both the button's look and the surface that takes the tap, since the caption on top
// lets taps through.
ui::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& object = Child(parent, std::move(name), position, {360, 120});
    auto* button = object.AddComponent<ui::Button>();
    button->SetTargetGraphic(object.AddComponent<ui::Image>());
    auto* caption = Label(object, "Text", {0, 0}, {340, 100});
    // Stretching ties the caption to the button's rect, so it follows if the button is resized
    // later.
    caption->GetComponent<ui::RectTransform>()->Stretch();
    return button;
}

// The panel every dialog screen stands on: a centred board that catches the fingers meant for
// what lies around it, with the title and body labels when the layout has them.
template <class Screen>
Screen& Panel(engine::GameObject& root, bool title, bool body) {
    // The board spans 480 to each side and 600 up and down from its centre. Buttons at y -480 are
    // 120 high and end at -540, still on the board.
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->SetSizeDelta({960, 1200});
    // Left as a raycast target, unlike the labels, so that the board itself takes taps that miss
    // its buttons.
    root.AddComponent<ui::Image>();
    auto* screen = root.AddComponent<Screen>();
    // A layout without a title creates no label and never calls the setter, so the screen
    // component must cope with having no title text.
    if (title) screen->SetTitleText(Label(root, "Title", {0, 480}));
    if (body) screen->SetBodyText(Label(root, "Body", {0, 200}, {860, 400}));
    return *screen;
}

// One centred OK button on a board with a body. The notice uses it without a title, the confirm
// and maintenance screens with one.
template <class Screen>
void ConfirmLayout(engine::GameObject& root, bool title) {
    auto& screen = Panel<Screen>(root, title, true);
    screen.SetOkButton(Button(root, "OkButton", {0, -480}));
}

// Used by both the yes/no and the limit break screens, so a change here alters both.
void YesNoLayout(engine::GameObject& root) {
    auto& screen = Panel<Screens::YesNo>(root, true, true);
    auto* precautions = Label(root, "Precautions", {0, -160}, {860, 160});
    // Hidden until the question sets a text for it.
    precautions->gameObject().SetActive(false);
    screen.SetPrecautions(precautions);
    // The roads press a question's yes by this name; the re-work question names its own.
    screen.SetOkButton(Button(root, "OkButton", {220, -480}));
    // The centres are 220 to either side and each button is 360 wide, so no covers -400 to -40 and
    // yes covers 40 to 400, with 80 between them.
    screen.SetNoButton(Button(root, "NoButton", {-220, -480}));
}

// Both windows share the canvas and its order. The first also gets the modal component, while the
// unlimited one is a bare canvas without it.
void RegisterWindows(engine::Resources& resources) {
    resources.RegisterTemplate(Factory::DialogWindow, [](engine::GameObject& root) {
        Canvas(root, DialogSortingOrder);
        root.AddComponent<Dravo::URP::Window::ModalWindow>();
    });
    resources.RegisterTemplate(Factory::UnlimitedDialogWindow,
                               [](engine::GameObject& root) { Canvas(root, DialogSortingOrder); });
}

// Ties each screen path of the dialog factory to a layout. Every layout must set all the widgets
// its screen type uses, because nothing else here fills them in.
void RegisterScreens(engine::Resources& resources) {
    resources.RegisterTemplate(Factory::ConfirmScreen,
                               [](engine::GameObject& root) { ConfirmLayout<Screens::Confirm>(root, true); });
    // A notice is a body and its OK button.
    resources.RegisterTemplate(Factory::NoticeScreen, [](engine::GameObject& root) {
        ConfirmLayout<Screens::Confirm>(root, false);
    });
    resources.RegisterTemplate(Factory::MaintenanceScreen,
                               [](engine::GameObject& root) { ConfirmLayout<Screens::Confirm>(root, true); });
    resources.RegisterTemplate(Factory::YesNoScreen, YesNoLayout);
    resources.RegisterTemplate(Factory::LimitBreakScreen, YesNoLayout);
    resources.RegisterTemplate(Factory::ItemYesNoScreen, [](engine::GameObject& root) {
        // The upper half matches the other boards. Below it the item's picture and caption stand
        // on the left, and two rows of label and number on the right: required at -20, owned at
        // -100.
        auto& screen = Panel<Screens::ItemYesNo>(root, true, true);
        auto& image = Child(root, "ItemImage", {-240, -60}, {200, 200});
        screen.SetImage(image.AddComponent<ui::Image>());
        screen.SetImageText(Label(root, "ImageText", {-240, -200}, {300, 60}));
        screen.SetTxtLabelRequired(Label(root, "TxtLabelRequired", {120, -20}, {300, 60}));
        // The numbers have their own labels, apart from their captions, so the screen can change a
        // value without rebuilding the text beside it.
        screen.SetTxtRequiredNum(Label(root, "TxtRequiredNum", {340, -20}, {140, 60}));
        screen.SetTxtLabelPossessio(Label(root, "TxtLabelPossessio", {120, -100}, {300, 60}));
        screen.SetTxtPossessionNum(Label(root, "TxtPossessionNum", {340, -100}, {140, 60}));
        // The tutorial's "DoCalling" presses the item confirmation's OK by this name.
        screen.SetOkButton(Button(root, Selvora::Scripts::ObjectNames::Yes, {220, -480}));
        screen.SetNoButton(Button(root, "NoButton", {-220, -480}));
    });
    resources.RegisterTemplate(Factory::InputScreen, [](engine::GameObject& root) {
        auto& screen = Panel<Screens::Input>(root, true, true);
        auto& field = Child(root, "InputField", {0, -120}, {700, 120});
        // The input field's own object carries the image, which gives the field a visible area of
        // 700 x 120.
        field.AddComponent<ui::Image>();
        screen.SetInputField(field.AddComponent<ui::InputField>());
        screen.SetOkButton(Button(root, "OkButton", {220, -480}));
        screen.SetNoButton(Button(root, "NoButton", {-220, -480}));
    });
    resources.RegisterTemplate(Factory::LoadingScreen, [](engine::GameObject& root) {
        // No board: the spinner alone over the window's guard.
        root.AddComponent<ui::RectTransform>()->Stretch();
        // Panel is not used here, so this screen has no title, body or buttons. It offers the user
        // no way to close it, and whoever opened it has to do so.
        auto* screen = root.AddComponent<Screens::Loading>();
        auto* spinner = Child(root, "Spinner", {0, 0}, {160, 160}).AddComponent<ui::Image>();
        // The spinner is decoration and leaves taps to whatever lies beneath it.
        spinner->SetRaycastTarget(false);
        screen->SetSpinner(spinner);
    });
    resources.RegisterTemplate(Factory::ProgressScreen, [](engine::GameObject& root) {
        auto& screen = Panel<Screens::Progress>(root, true, true);
        auto& bar = Child(root, "Slider", {0, -200}, {800, 60});
        auto* slider = bar.AddComponent<ui::Slider>();
        // The slider takes a fraction, not a percentage: 0.25 stands for a quarter done.
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        // The bar shows progress and is moved by code. Left interactable, a finger could drag it
        // to a false value.
        slider->SetInteractable(false);
        screen.SetSlider(slider);
    });
    resources.RegisterTemplate(Factory::ImageScreen, [](engine::GameObject& root) {
        auto& screen = Panel<Screens::SpriteImage>(root, true, true);
        // The picture is a RawImage, where the item dialog uses an Image. At 480 high around -80
        // it ends at -320, exactly where the caption's 60 high strip begins.
        screen.SetImage(Child(root, "Image", {0, -80}, {480, 480}).AddComponent<ui::RawImage>());
        screen.SetImageText(Label(root, "ImageText", {0, -350}, {700, 60}));
        screen.SetOkButton(Button(root, "OkButton", {0, -480}));
    });
    resources.RegisterTemplate(Factory::EnlargeScreen, [](engine::GameObject& root) {
        // The still fills the screen; its title band and buttons lie over it.
        root.AddComponent<ui::RectTransform>()->Stretch();
        auto* screen = root.AddComponent<Enlarge>();
        // The zero size is a placeholder that Stretch replaces on the next line. The picture is
        // created before the title band and the buttons, which have to lie over it.
        auto& picture = Child(root, "Image", {0, 0}, {0, 0});
        picture.GetComponent<ui::RectTransform>()->Stretch();
        screen->SetImage(picture.AddComponent<ui::RawImage>());
        auto& title = Child(root, "TitleObject", {0, 860}, {1080, 160});
        // The screen receives the band as well as the label inside it, so switching the band off
        // takes the title with it.
        screen->SetTitleObject(&title);
        screen->SetTitleText(Label(title, "Title", {0, 0}, {1000, 120}));
        screen->SetBodyText(Label(root, "Body", {0, -640}, {1000, 200}));
        screen->SetSoundButton(Button(root, "SoundButton", {-300, -840}));
        screen->SetOkButton(Button(root, "OkButton", {300, -840}));
    });
}

}  // namespace

// Fills the registry without creating any object. The layouts capture nothing, so they hold no
// link back to the engine.
void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    RegisterWindows(resources);
    RegisterScreens(resources);
    // The atlas gets a fixed list of sprite names. A new item picture has to be added here before
    // the item dialog can find it in this atlas.
    resources.RegisterSpriteAtlas(Common::Ui::Dialog::ItemYesNoFrame::ItemsAtlas,
                                  {"item_001", "item_002", "item_003", "item_004", "item_005", "item_022"});
}

}  // namespace Content::Dialog
