#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/Sprite.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiEvent.h"

namespace ui {

// A choice among options; the value is the chosen option's index, kept inside the options.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const engine::Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<OptionData> options);
    // Empties the list; the value returns to 0 without notice.
    void ClearOptions();
    std::int32_t value() const { return value_; }
    void SetValue(std::int32_t value) { Set(value, true); }
    void SetValueWithoutNotify(std::int32_t value) { Set(value, false); }
    // The chosen option's text, empty without options.
    std::string captionText() const;

    UiEvent<std::int32_t>& onValueChanged() { return onValueChanged_; }
    // The current value at once, then every change.
    rx::Observable<std::int32_t> OnValueChangedAsObservable();

private:
    void Set(std::int32_t value, bool notify);

    std::vector<OptionData> options_;
    std::int32_t value_ = 0;
    UiEvent<std::int32_t> onValueChanged_;
};

}  // namespace ui
