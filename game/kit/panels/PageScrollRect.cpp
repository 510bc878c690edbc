/*
 * Makes a scroll view come to rest on whole pages. The end of a drag and the automatic timer each
 * choose a page and hand it to MoveTo, which tweens the content there and publishes the index.
 */
#include "game/kit/panels/PageScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/rx/observables/Timer.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

void PageScrollRect::Awake() {
    ui::ScrollRect::Awake();
    // Cells 600 wide with a spacing of 20 give pages of 620. Without a grid the width stays 0, and
    // a drag then ends without paging.
    if (auto* content = this->content())
        if (auto* grid = content->GetComponent<ui::GridLayoutGroup>()) pageWidth_ = grid->cellSize().x + grid->spacing().x;
}

void PageScrollRect::OnEndDrag(ui::PointerEventData& eventData) {
    ui::ScrollRect::OnEndDrag(eventData);
    // Ends the leftover scrolling speed, which would work against the tween.
    StopMovement();
    auto* content = this->content();
    if (content == nullptr || pageWidth_ == 0) return;
    // The current rounding mode rounds halves to the even neighbour.
    auto page = static_cast<std::int32_t>(std::nearbyint(content->anchoredPosition().x / pageWidth_));
    // A flick counts only if rounding kept the old page, so one drag cannot gain an extra page.
    // From page 0 with width 620, x = -100 rounds to 0 and a delta of -8 makes it -1.
    if (page == prevPageIndex_ && std::abs(eventData.delta.x) >= FlickUnits) page += eventData.delta.x > 0 ? 1 : -1;
    MoveTo(page);
}

void PageScrollRect::OnUpdatePos(float position) {
    if (auto* content = this->content()) content->SetAnchoredPosition({position, content->anchoredPosition().y});
}

void PageScrollRect::SetAutoScroll(std::int32_t count, double seconds) {
    // Three pages give -2, so the turns run 0, -1, -2, 0. A count of 1 or 0 stays on page 0.
    const std::int32_t lowest = 1 - count;
    autoScroll_.Set(rx::Interval(seconds).Subscribe([this, lowest](std::int64_t) {
        std::int32_t page = prevPageIndex_ - 1;
        if (page < lowest) page = 0;
        MoveTo(page);
    }));
}

void PageScrollRect::MoveTo(std::int32_t page) {
    auto* content = this->content();
    if (content != nullptr) {
        float target = pageWidth_ * static_cast<float>(page);
        const float contentWidth = content->rect().width;
        if (contentWidth > 0) {
            const ui::RectTransform* view = viewport() != nullptr ? viewport() : GetComponent<ui::RectTransform>();
            const float viewWidth = view != nullptr ? view->rect().width : 0;
            // A view of 620 over content of 1860 allows -1240 to 0. Content narrower than the view
            // is held at 0 by the inner min, which also keeps the clamp bounds in order.
            target = std::clamp(target, std::min(0.0f, viewWidth - contentWidth), 0.0f);
        }
        // One movement at a time: a new page takes over from a tween still under way.
        tween_.Kill();
        tween_ = tween::To(*this, content->anchoredPosition().x, target, PageSeconds,
                           [this](float x) { OnUpdatePos(x); });
    }
    // Takes the page as asked for, not as clamped, and before PageIndex tells its observers.
    prevPageIndex_ = page;
    PageIndex.SetValue(page);
}

}  // namespace Selvora::Scripts::Ui
