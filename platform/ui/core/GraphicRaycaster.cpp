/*
 * Collects the hits of one canvas for the event system. Raycast walks the graphics under the
 * sorting canvas, tests those that belong to its own canvas and fills each hit with the keys the
 * event system later sorts by. A missing or inactive canvas, or a disabled raycaster, adds
 * nothing.
 */
#include "platform/ui/core/GraphicRaycaster.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"
#include "platform/ui/graphics/Graphic.h"

namespace ui {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (own == nullptr || !isActiveAndEnabled() || !own->isActiveAndEnabled()) return;
    const Canvas& sorting = own->sortingCanvas();
    const Camera* camera = own->rootCanvas().worldCamera();
    // Graphics under one sorting canvas draw in hierarchy order, nested canvases that do not
    // override the sorting included, so depths count from the sorting canvas.
    std::int32_t depth = 0;
    for (Graphic* graphic : sorting.GetComponentsInChildren<Graphic>()) {
        // Counted before the filters, so a skipped graphic still uses up a number. Raycasters that
        // share a sorting canvas thus number its graphics alike, and their depths can be compared.
        const std::int32_t at = depth++;
        if (graphic->canvas() != own) continue;
        if (!graphic->Raycast(eventData.position)) continue;
        RaycastResult hit;
        hit.gameObject = &graphic->gameObject();
        hit.graphic = graphic;
        hit.module = const_cast<GraphicRaycaster*>(this);
        hit.overlay = own->drawsAsOverlay();
        hit.cameraDepth = camera != nullptr ? camera->depth() : 0.0f;
        hit.sortingOrder = sorting.sortingOrder();
        hit.sortingCanvasId = sorting.GetInstanceID();
        hit.depth = at;
        hit.screenPosition = eventData.position;
        results.push_back(std::move(hit));
    }
}

}  // namespace ui
