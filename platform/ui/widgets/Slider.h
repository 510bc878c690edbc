#pragma once

#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiEvent.h"

namespace ui {

// A value between minValue and maxValue (clamped; rounded with wholeNumbers), shown as a bar.
class Slider : public Selectable {
public:
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue; 0 when the two are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }
    // The current value at once, then every change.
    rx::Observable<float> OnValueChangedAsObservable();

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    UiEvent<float> onValueChanged_;
};

}  // namespace ui
