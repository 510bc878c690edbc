/*
 * Checks fades run by Transitioner, and the looks that turn its range into something visible. A
 * range of 1 means fully covered and 0 fully uncovered; FadeIn moves toward 1 and FadeOut toward
 * 0. A fade is an observable that does nothing until subscribed, then writes the range to the
 * ITransitioner on the same object each frame and calls its start and end steps. Most tests use a
 * recording look and count frames, while the last two drive the image look and the render texture
 * look directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/transition/ITransitioner.h"
#include "framework/presentation/transition/Transition.h"
#include "framework/presentation/transition/Transitioner.h"
#include "framework/presentation/transition/TransitionerImage.h"
#include "framework/presentation/transition/TransitionerUi.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/graphics/Mask.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

namespace T = Dravo::URP::Transition;

// Counts the begin and end steps and keeps the written ranges.
class RecordingLook : public engine::Component, public T::ITransitioner {
public:
    float Range() const override { return writes.empty() ? 0 : writes.back(); }
    void SetRange(float value) override { writes.push_back(value); }
    void OnStartFadeIn() override { ++startIn; }
    void OnStartFadeOut() override { ++startOut; }
    void OnEndFadeIn() override { ++endIn; }
    void OnEndFadeOut() override { ++endOut; }

    std::vector<float> writes;
    int startIn = 0, startOut = 0, endIn = 0, endOut = 0;
};

// What one subscription received. A completedAtFrame of -1 means the fade has not completed.
struct Fade {
    std::vector<float> values;
    bool completed = false;
    std::int64_t completedAtFrame = -1;
};

class TransitionerTest : public EngineTest {
protected:
    // A transitioner over a recording look, opened by the Transition manager at `range`.
    T::Transitioner& Open(float range) {
        // The counter gives each call its own template path, so one test can open several
        // transitioners with different starting ranges.
        const std::string path = "UI/Transition/Test" + std::to_string(count_++);
        RegisterTemplate(path, [range](engine::GameObject& root) {
            root.AddComponent<RecordingLook>();
            root.AddComponent<T::Transitioner>()->SetCutoutRange(range);
        });
        auto& transitioner = Dravo::Di::DiExtends::GetManager<T::Transition>(*this).Open(path);
        RunFrames(1);  // the first frame applies the template's range
        return transitioner;
    }
    static RecordingLook& Look(T::Transitioner& t) { return *t.GetComponent<RecordingLook>(); }

    // Records into the given Fade by reference, so that object must outlive the subscription; the
    // tests declare it first. The frame number is taken when completion arrives.
    rx::Disposable Run(const rx::Observable<float>& fade, Fade& into) {
        return fade.Subscribe([&into](float v) { into.values.push_back(v); },
                              [this, &into] {
                                  into.completed = true;
                                  into.completedAtFrame = frame_;
                              });
    }
    void Frames(std::int64_t n) {
        for (std::int64_t i = 0; i < n; ++i) {
            // Counted before the frame runs, so a fade that completes during the first frame
            // records 1, not 0.
            ++frame_;
            RunFrames(1);
        }
    }

    std::int64_t frame_ = 0;

private:
    int count_ = 0;
};

TEST_F(TransitionerTest, AFadeOutFromFullUncoversOverItsTime) {
    auto& t = Open(1);
    Fade fade;
    auto s = Run(t.FadeOut(0.5f), fade);
    EXPECT_EQ(Look(t).startOut, 1);
    Frames(40);
    ASSERT_TRUE(fade.completed);
    // 30 frames of 1/60 s, and the end step one frame later.
    EXPECT_GE(fade.completedAtFrame, 30);
    EXPECT_LE(fade.completedAtFrame, 32);
    ASSERT_GE(fade.values.size(), 30u);
    // The emitted values are progress and rise from 0 to 1 even for a fade out, while the range
    // itself falls from 1 to 0.
    EXPECT_NEAR(fade.values.front(), 0, 1e-6);
    for (std::size_t i = 1; i < fade.values.size(); ++i) EXPECT_GE(fade.values[i], fade.values[i - 1]);
    // The last two values may both be 1, from the final step and the end step, so the third from
    // the end is the one that must still be below 1. The size check above keeps this index valid.
    EXPECT_LT(fade.values[fade.values.size() - 3], 1);
    EXPECT_EQ(fade.values.back(), 1);
    EXPECT_EQ(t.CutoutRange(), 0);
    EXPECT_EQ(Look(t).writes.back(), 0);
    EXPECT_EQ(Look(t).endOut, 1);
    EXPECT_EQ(Look(t).endIn, 0);
}

TEST_F(TransitionerTest, AFadeTakesOnlyTheShareLeftToCover) {
    struct Case {
        const char* name;
        float from;
        bool in;
        std::int64_t minFrames, maxFrames;
    };
    // The full 0.5 seconds, 30 frames, applies to a full fade; otherwise the time shrinks with the
    // distance. From 0.5 to 1 takes half, 15 frames, and from 0.25 to 0 a quarter, 7.5 frames.
    // With no distance left the fade still completes, in the first frame.
    const Case cases[] = {
        {"in from half", 0.5f, true, 15, 17},
        {"out from a quarter", 0.25f, false, 7, 9},
        {"in from full", 1, true, 1, 1},
        {"out from nothing", 0, false, 1, 1},
    };
    for (const Case& c : cases) {
        auto& t = Open(c.from);
        Fade fade;
        // Completion is recorded as an absolute frame number, so the count starts over for each
        // case.
        frame_ = 0;
        auto s = Run(c.in ? t.FadeIn(0.5f) : t.FadeOut(0.5f), fade);
        Frames(40);
        ASSERT_TRUE(fade.completed) << c.name;
        EXPECT_GE(fade.completedAtFrame, c.minFrames) << c.name;
        EXPECT_LE(fade.completedAtFrame, c.maxFrames) << c.name;
        EXPECT_EQ(t.CutoutRange(), c.in ? 1 : 0) << c.name;
    }
}

TEST_F(TransitionerTest, AFadeInFromFullEmitsOnlyOne) {
    auto& t = Open(1);
    Fade fade;
    auto s = Run(t.FadeIn(0.5f), fade);
    Frames(3);
    ASSERT_TRUE(fade.completed);
    // Already covered, so no progress from 0 is emitted, which would make a listener see a jump
    // back. The end step still runs once.
    for (float v : fade.values) EXPECT_EQ(v, 1);
    EXPECT_EQ(Look(t).endIn, 1);
}

TEST_F(TransitionerTest, ACancelledFadeStaysWhereItStopped) {
    auto& t = Open(0);
    Fade fade;
    auto s = Run(t.FadeIn(0.5f), fade);
    Frames(10);
    s.Dispose();
    // Ten frames of 1/60 second in a 0.5 second fade reach about 0.33.
    const float reached = t.CutoutRange();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.5f);
    Frames(40);
    EXPECT_FALSE(fade.completed);
    EXPECT_EQ(t.CutoutRange(), reached);
    // Disposing is not finishing: there is no completion, no end step and no jump to the target
    // range.
    EXPECT_EQ(Look(t).endIn, 0);
}

TEST_F(TransitionerTest, NothingRunsUntilAFadeIsSubscribed) {
    auto& t = Open(0);
    // Creating the observable starts nothing, so even the begin step waits for a subscriber.
    auto fade = t.FadeIn(0.5f);
    Frames(5);
    EXPECT_EQ(Look(t).startIn, 0);
    EXPECT_EQ(t.CutoutRange(), 0);
}

TEST_F(TransitionerTest, OpenKeepsTheTransitionAcrossScenesAndRefusesAMissingTemplate) {
    auto& t = Open(0.5f);
    engine::Handle<T::Transitioner> handle(t);
    // Being a child of the manager carries the transition through the scene change below.
    EXPECT_EQ(t.transform().parent(), &Dravo::Di::DiExtends::GetManager<T::Transition>(*this).transform());
    RegisterScene("Next");
    LoadScene("Next");
    EXPECT_TRUE(handle);
    try {
        Dravo::Di::DiExtends::GetManager<T::Transition>(*this).Open("UI/Transition/Nowhere");
        // Reached only if Open returned. The exception's message must start with the path that was
        // asked for.
        ADD_FAILURE();
    } catch (const lang::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "UI/Transition/Nowhereに該当するプレファブがありませんでした");
    }
    t.Dispose();
    RunFrames(1);
    // The handle is tested one frame after Dispose, and turns false once the object is gone.
    EXPECT_FALSE(handle);
}

TEST_F(TransitionerTest, AMaskedImageHidesWhenNothingIsCovered) {
    auto& canvas = engine::GameObject::Create("Fade").AddComponent<ui::Canvas>()->gameObject();
    auto* image = canvas.AddComponent<T::TransitionerImage>();
    auto mask = std::make_shared<ui::Texture>("FadeMask");
    image->SetMaskTexture(mask);
    image->SetColor(engine::Color::black());
    RunFrames(1);
    EXPECT_EQ(image->material()->GetTexture("_MaskTex"), mask);
    EXPECT_EQ(image->material()->GetColor("_Color"), engine::Color::black());
    struct Case {
        float range;
        bool shown;
    };
    for (const Case c : {Case{0.25f, true}, Case{0, false}, Case{1, true}, Case{-0.5f, false}}) {
        image->SetRange(c.range);
        EXPECT_EQ(image->enabled(), c.shown) << c.range;
        // The shader value runs opposite to the range: 0.25 gives 0.75. The range is not limited,
        // so -0.5 gives 1.5, and the image is disabled for any range of 0 or below.
        EXPECT_FLOAT_EQ(image->material()->GetFloat("_Range"), 1 - c.range) << c.range;
        EXPECT_EQ(image->Range(), c.range);
    }
}

TEST_F(TransitionerTest, ARenderTextureMaskRendersAndRebuildsAtEveryWrite) {
    auto& object = engine::GameObject::Create("Mask");
    auto* mask = object.AddComponent<ui::Mask>();
    auto* look = object.AddComponent<T::TransitionerUi>();
    auto material = std::make_shared<ui::Material>("Cutout");
    auto target = std::make_shared<ui::RenderTexture>("Target");
    auto source = std::make_shared<ui::Texture>("Pattern");
    look->SetMaterial(material);
    look->SetRenderTexture(target);
    look->SetTexture(source);
    // Setting up the look may already have rebuilt the mask, so only the difference from here is
    // compared.
    const auto rebuilds = mask->rebuildCount();
    look->SetRange(0.75f);
    look->SetRange(0.5f);
    // No frame runs between the two writes, yet both are rendered: each SetRange blits the source
    // into the target and rebuilds the mask at once, without merging.
    EXPECT_EQ(target->blitCount(), 2);
    EXPECT_EQ(target->lastSource(), source);
    ASSERT_TRUE(target->lastMaterial().has_value());
    EXPECT_FLOAT_EQ(target->lastMaterial()->GetFloat("_Range"), 0.5f);
    EXPECT_EQ(mask->rebuildCount(), rebuilds + 2);
    EXPECT_TRUE(mask->enabled());
}

}  // namespace
}  // namespace qx::testing
