/*
 * Rebuilds a canvas at start into three stacked bands, using the rectangle held by SafeArea. The
 * existing children move into the middle band, and the outer two cover what lies below and above
 * the safe area.
 */
#include "framework/core/device/SafeAreaCanvas.h"

#include <string>
#include <vector>

#include "framework/core/device/SafeArea.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"

namespace QuennelFramework::Utilities::iOS {

namespace {

// A stretched layout rectangle under the canvas, anchored later.
ui::RectTransform& MakeBand(engine::Transform& canvas, std::string name) {
    engine::GameObject& band = engine::GameObject::Create(std::move(name), &canvas);
    band.transform().SetLocalScale(engine::Vector3::one());
    ui::RectTransform& rect = *band.AddComponent<ui::RectTransform>();
    rect.Stretch();
    return rect;
}

void Anchor(ui::RectTransform& rect, float from, float to) {
    rect.SetAnchorMin({0, from});
    rect.SetAnchorMax({1, to});
}

}  // namespace

void SafeAreaCanvas::ApplySafeArea() {
    if (!SafeArea::IsSafeAreaPlatform()) return;
    const engine::Rect area = SafeArea::Rect();
    const auto height = static_cast<float>(engine::Screen::Current().nativeHeight());
    // With a height of 2000, y 100 and area height 1800, bottom is 0.05 and top is 0.95.
    const float bottom = area.y / height;
    const float top = (area.y + area.height) / height;

    engine::Transform& canvas = transform();
    std::vector<engine::Transform*> children;
    // Collected before the bands exist, since those become children of the canvas too, and moving
    // children while indexing the live list would skip some.
    for (std::int32_t i = 0; i < canvas.childCount(); ++i) children.push_back(&canvas.GetChild(i));

    ui::RectTransform& bottomBand = MakeBand(canvas, "BottomSafeArea");
    ui::RectTransform& contents = MakeBand(canvas, "SafeAreaInnerContents");
    ui::RectTransform& topBand = MakeBand(canvas, "TopSafeArea");
    for (engine::Transform* child : children) child->SetParent(&contents.transform());

    // Neighbouring bands share an edge value, so together they span 0 to 1 without gap or overlap.
    Anchor(contents, bottom, top);
    Anchor(bottomBand, 0, bottom);
    Anchor(topBand, top, 1);

    // With a fully clear colour the outer bands stay as empty layout rectangles without an image.
    if (safeAreaColor_ != engine::Color::clear()) {
        for (ui::RectTransform* band : {&topBand, &bottomBand})
            band->gameObject().AddComponent<ui::RawImage>()->SetColor(safeAreaColor_);
    }
}

}  // namespace QuennelFramework::Utilities::iOS
