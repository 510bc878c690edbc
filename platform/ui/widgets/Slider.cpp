/*
 * Keeps a value within a range that may itself change. New bounds, rounding and values all pass
 * through Set, which clamps, compares and then notifies if asked.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Create.h"

namespace ui {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Fits the held value to the new bound, which can notify: with value 0.1 and maximum 1, a
    // minimum of 0.4 moves the value to 0.4.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::Clamp(float value) const {
    // The bounds are set one at a time and may be reversed, while std::clamp requires low not to
    // exceed high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float v = std::clamp(value, low, high);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    // A reversed range works too: from 10 to 0, value 8 gives -2 / -10 = 0.2.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * value); }

rx::Observable<float> Slider::OnValueChangedAsObservable() {
    engine::Handle<Slider> self(this);
    return rx::Create<float>([self](rx::Observer<float> observer) {
        Slider* slider = self.Get();
        if (slider == nullptr) return rx::Disposable::Empty();
        observer.OnNext(slider->value_);
        const auto id = slider->onValueChanged_.AddListener([observer](float v) { observer.OnNext(v); });
        return rx::Disposable::Create([self, id] {
            if (Slider* s = self.Get()) s->onValueChanged_.RemoveListener(id);
        });
    });
}

}  // namespace ui
