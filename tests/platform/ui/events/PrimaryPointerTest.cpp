/*
 * Checks what a component reads as the primary pointer in its Update while the event system is
 * driven by hand. Each pointer call is followed by one frame, and a Reader stores one sample per
 * frame, so sample and call can be matched by index.
 */
#include "platform/ui/events/PrimaryPointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class PrimaryPointerTest : public qx::testing::UiTest {
protected:
    // What a component reads in its Update, frame by frame.
    struct Reader : engine::Component {
        // Points at the fixture's vector and has to be set before the first frame, as Update
        // writes through it unchecked.
        std::vector<ui::PrimaryPointer>* seen = nullptr;
        void Update() override { seen->push_back(ui::PrimaryPointer::Current()); }
    };
    std::vector<ui::PrimaryPointer> seen;
};

TEST_F(PrimaryPointerTest, PressMoveAndReleaseOfTheTapApiReachTheFramesThatFollowThem) {
    engine::GameObject::Create("Reader").AddComponent<Reader>()->seen = &seen;
    RunFrames(1);
    events->PointerDown({100, 200});
    RunFrames(1);
    events->PointerMove({140, 260});
    RunFrames(1);
    events->PointerMove({180, 300});
    RunFrames(1);
    events->PointerUp({180, 300});
    RunFrames(1);
    // Stops the test on a wrong count, because the loop below indexes two arrays of five.
    ASSERT_EQ(seen.size(), 5u);
    const bool held[] = {false, true, true, true, false};
    const engine::Vector2 at[] = {{0, 0}, {100, 200}, {140, 260}, {180, 300}, {180, 300}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].Held, held[i]);
        // The position is compared just while the finger is held; the first and last entries of
        // the table are not read.
        if (held[i]) {
            EXPECT_EQ(seen[i].Position, at[i]);
        }
    }
}

}  // namespace
