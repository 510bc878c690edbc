#pragma once

namespace Dravo::URP::Transition {

// The look of a transition: something that shows a coverage from 0 (nothing covered) to 1
// (fully covered).
class ITransitioner {
public:
    virtual ~ITransitioner() = default;

    virtual float Range() const = 0;
    virtual void SetRange(float value) = 0;
    virtual void OnStartFadeIn() = 0;
    virtual void OnStartFadeOut() = 0;
    virtual void OnEndFadeIn() = 0;
    virtual void OnEndFadeOut() = 0;
};

}  // namespace Dravo::URP::Transition
