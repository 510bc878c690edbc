#pragma once

#include "framework/presentation/transition/ITransitioner.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::URP::Transition {

// Drives the coverage of the ITransitioner on its object over level time (the time since the
// current scene was loaded), one step on subscription and then one at the end of every frame,
// the first of them in the same frame. Nothing happens until a fade is subscribed; disposing the
// subscription stops the fade where it is, with no end step and no completion. A fade does not
// stop another running on the same transitioner: both write every frame until each ends.
class Transitioner : public engine::Component {
public:
    // Covers: the range rises to 1 over the uncovered share of `time` seconds; each step emits the
    // range, the end sets 1, calls OnEndFadeIn, emits 1 and completes.
    rx::Observable<float> FadeIn(float time);
    // Uncovers: the range falls to 0 over the covered share of `time` seconds; each step emits
    // 1 minus the range, the end sets 0, calls OnEndFadeOut, emits 1 and completes.
    rx::Observable<float> FadeOut(float time);
    // Destroys the transitioner's object.
    virtual void Dispose();

    // The current range; the template's value is applied on the first frame.
    float CutoutRange() const { return _cutoutRange; }
    void SetCutoutRange(float range) { _cutoutRange = range; }

protected:
    void Awake() override { Find(); }
    void Start() override;

private:
    void Find();
    void Write(float range);
    ITransitioner* Look() const;

    engine::Handle<engine::Component> _transitioner;
    float _cutoutRange = 0;
};

}  // namespace Dravo::URP::Transition
