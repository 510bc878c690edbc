#pragma once

// The UI layer: canvases, their graphics and widgets as engine components, and the event system
// that routes fingers to them. Nothing is drawn: what a renderer would read (colours, sprites,
// fill amounts, material parameters, blits) is kept where it would read it.
//
// Geometry, in one deterministic model:
//   - A root canvas (one without a canvas above it) covers the whole screen. Its scale factor
//     comes from the CanvasScaler on its object (1 without one), so its rectangle in canvas units
//     is (0, 0, screen width / factor, screen height / factor); its own RectTransform does not
//     move or size it.
//   - Every other object under it takes a rectangle inside its parent's: from its RectTransform's
//     anchors, pivot, anchored position and size delta (see RectTransform), or, without a
//     RectTransform, the parent's whole rectangle.
//   - Screen rectangles are canvas rectangles times the root's scale factor, in pixels from the
//     bottom left. The engine Transform (position, rotation, scale) plays no part in UI geometry.
//
// Fingers (EventSystem): a screen point reaches the top graphic that catches fingers there.
// Graphics catch fingers when active, enabled, raycast targets, inside every mask above them and
// under no canvas group that lets raycasts through, on a canvas whose GraphicRaycaster is enabled.
// Overlay canvases lie over camera canvases; then the higher sorting order; then the canvas later
// in scene order; then, within a canvas, the graphic later in hierarchy order (a nested canvas that
// does not override the sorting draws its graphics in that order among its parent's). Interactable flags
// do not let fingers through: a disabled button still covers what lies below it.
//
// Headless taps: EventSystem::Tap(point or object) delivers the down and up a finger there would
// and reports what it reached, or what blocked it (TapResult).

#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/CanvasGroup.h"
#include "platform/ui/core/CanvasScaler.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/LayerMask.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/effects/ParticleSystem.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"
#include "platform/ui/events/TapResult.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/physics/Physics2DRaycaster.h"
#include "platform/ui/rendering/Graphics.h"
#include "platform/ui/rendering/Material.h"
#include "platform/ui/rendering/RenderTexture.h"
#include "platform/ui/rendering/Texture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "platform/ui/widgets/UiEvent.h"
