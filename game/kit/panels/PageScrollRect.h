#pragma once

#include <cstdint>

#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/tween/Tween.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace Selvora::Scripts::Ui {

// A horizontal scroll view over a grid of equal pages: a drag ends on a whole page, a flick of
// at least 5 units moves one page, and automatic paging turns the pages and wraps to the first.
// Page i sits at content x = pageWidth * i (0, -1, -2... as the player pages right).
//
// The page index follows the drag exactly, beyond the pages too (a rightward flick on page 0
// gives 1); the content itself is only moved within the view's own limits (its left edge not
// right of the view's, its right edge not left of it).
class PageScrollRect : public ui::ScrollRect {
public:
    static constexpr float FlickUnits = 5;
    static constexpr double PageSeconds = 0.3;

    rx::ReactiveProperty<std::int32_t> PageIndex{0};

    void OnEndDrag(ui::PointerEventData& eventData) override;
    // The tween's step: the content's x, its y kept.
    void OnUpdatePos(float position);
    // Every `seconds` (first after `seconds`), one page on, wrapping after `count` pages. A later
    // call replaces the earlier timer, so a list shown anew turns its pages once per interval.
    void SetAutoScroll(std::int32_t count, double seconds);

    float pageWidth() const { return pageWidth_; }
    std::int32_t prevPageIndex() const { return prevPageIndex_; }

protected:
    void Awake() override;
    void OnDestroy() override {
        autoScroll_.Dispose();
        ui::ScrollRect::OnDestroy();
    }

private:
    void MoveTo(std::int32_t page);

    float pageWidth_ = 0;
    std::int32_t prevPageIndex_ = 0;
    tween::Tween tween_;
    rx::SerialDisposable autoScroll_;
};

}  // namespace Selvora::Scripts::Ui
