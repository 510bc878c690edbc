/*
 * Checks that the two queues of a PressPositionQueue start empty, hand positions back in the order
 * they were pushed, and share no contents: popping a down position leaves the single up position
 * where it was.
 */
#include "framework/presentation/gesture/queue/PressPositionQueue.h"

#include <gtest/gtest.h>

namespace Dravo::Gesture::Virtual::Queue {
namespace {

TEST(PressPositionQueue, EachQueueIsFirstInFirstOutAndApartFromTheOther) {
    PressPositionQueue presses;
    EXPECT_TRUE(presses.DownPosition.empty());
    EXPECT_TRUE(presses.UpPosition.empty());

    presses.DownPosition.push({1, 0, 0});
    presses.DownPosition.push({2, 0, 0});
    presses.UpPosition.push({9, 0, 0});
    EXPECT_EQ(presses.DownPosition.front(), (engine::Vector3{1, 0, 0}));
    presses.DownPosition.pop();
    EXPECT_EQ(presses.DownPosition.front(), (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(presses.UpPosition.size(), 1u);
}

}  // namespace
}  // namespace Dravo::Gesture::Virtual::Queue
