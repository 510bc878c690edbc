/*
 * Pushes values through a property's observer side and checks that its three read-only streams
 * miss the 1 sent before they were subscribed, and that the take-once stream completes right after
 * its first value.
 */
#include <gtest/gtest.h>

#include "framework/core/event/SubjectProperty.h"
#include "tests/platform/rx/RxTesting.h"

namespace {

using Dravo::Event::SubjectProperty;
using rx::testing::Recorder;

TEST(SubjectPropertyTest, StreamsSeeOnlyLaterPushes) {
    SubjectProperty<int> property;
    const Dravo::Event::IReadOnlySubjectProperty<int>& view = property;
    property.Observer().OnNext(1);

    Recorder<int> all;
    Recorder<int> once;
    Recorder<int> hot;
    auto a = view.AsObservable().Subscribe(all.AsObserver());
    auto b = view.TakeOnceAsObservable().Subscribe(once.AsObserver());
    auto c = view.ToHotAsObservable().Subscribe(hot.AsObserver());
    property.Observer().OnNext(2);
    property.Observer().OnNext(3);
    property.Observer().OnCompleted();
    // The recorders write completion as "|", so a 4 that got through would follow it.
    property.Observer().OnNext(4);

    EXPECT_EQ(all.Text(), "2,3,|");
    EXPECT_EQ(once.Text(), "2,|");
    EXPECT_EQ(hot.Text(), "2,3,|");
}

}  // namespace
