/*
 * Drives a mission receipt into two kinds of failure and checks the dialog that each one opens.
 * SetUp gives the server and the client the same single mission; a test then changes the server's
 * side or scripts a fault, and Receive presses the button and waits for the answer. Open finds the
 * resulting dialog by name, and Oks counts the sound before and after its button is pressed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/shell/mission/MissionScene.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"
#include "tools/standin/Fault.h"

namespace Content::Shell {
namespace {

constexpr const char* ReceiptPath = "api/missions/order_mission_comp";

// The answer pipeline's two dialogs as a player meets them, on the mission receipt: a refusal's
// error dialog and the maintenance dialog, their texts from the language table and the OK sound.
class AnswerDialogsTest : public StandinShellFixture {
protected:
    void SetUp() override {
        StandinShellFixture::SetUp();
        // One text feeds both sides: the bare array goes to the server, and the same array wrapped
        // in an object goes to the client.
        const std::string states = R"([{"ID":1,"OrderMissionID":1,"ReceiptFlg":0}])";
        Server().WithWorld([&](qx::standin::World& world) {
            world.Find(SampleId)->data["UserOrderMissions"] = boost::json::parse(states);
        });
        User().SetUserOrderMissionData(std::make_shared<const Selvora::VxModule::Database::Users::UserOrderMissionData>(
            Parse(R"({"UserOrderMissions":)" + states + "}")));
    }
    // Presses the button of the first mission in the list. A failed ASSERT ends only this helper,
    // so the callers check for the dialog themselves.
    void Receive() {
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
        RunFrames(1);
        auto& list = *engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>()->transform().Find("Contents");
        ASSERT_GT(list.childCount(), 0);
        list.GetChild(0).Find("ReceiptButton")->GetComponent<ui::Button>()->onClick().Invoke();
        UntilAnswered(ReceiptPath, 1);
    }
    // Skips objects already waiting to be destroyed, so a dialog that is closing counts as gone.
    // The result is null when no such screen is open, and also when the screen found is not an
    // IConfirm.
    static Dravo::URP::DIalog::IConfirm* Open(const std::string& screen) {
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
            if (object->gameObject().name() == screen && !object->gameObject().isDestroyPending())
                return dynamic_cast<Dravo::URP::DIalog::IConfirm*>(object);
        return nullptr;
    }
    static std::string Caption(Dravo::URP::DIalog::IConfirm& dialog) {
        auto* label = dialog.OkButton() ? dialog.OkButton()->GetComponentInChildren<ui::RichText>(true) : nullptr;
        return label ? label->text() : "<none>";
    }
    // Counts over all the recorded events, so a test takes the number before the press and expects
    // exactly one more.
    int Oks() const {
        int count = 0;
        for (const audio::AudioEvent& event : audio_.Events())
            count += event.Kind == audio::AudioEventKind::Play && event.Clip == "se_ok";
        return count;
    }
    static std::string Text(const char* key) { return Selvora::Scripts::Utility::NuvelaData::LocalizeText(key); }
};

TEST_F(AnswerDialogsTest, ARefusalShowsTheErrorTitleAndOkAndItsOkPlaysTheSound) {
    // The server has the mission as received already.
    Server().WithWorld([](qx::standin::World& world) {
        // Only the server's row changes; the client was given 0 in SetUp, so the two sides
        // disagree when the button is pressed.
        world.Find(SampleId)->data["UserOrderMissions"].as_array()[0].as_object()["ReceiptFlg"] = -1;
    });
    Receive();
    auto* dialog = Open("ConfirmScreen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title()->text(), Text("ErrorTitle"));
    EXPECT_EQ(Caption(*dialog), Text("Ok"));
    const int before = Oks();
    dialog->OkButton()->onClick().Invoke();
    // Gives the dialog time to close before the test looks for it again.
    RunFrames(30);
    EXPECT_EQ(Oks(), before + 1);
    EXPECT_EQ(Open("ConfirmScreen"), nullptr);
}

TEST_F(AnswerDialogsTest, MaintenanceShowsApplicationQuitAndItsOkPlaysTheSoundAndQuits) {
    // The fault is scripted for the receipt path alone and before Receive, so entering the mission
    // screen does not use it up.
    Server().Script(ReceiptPath, {qx::standin::Fault::Kind::Code503Error});
    Receive();
    auto* dialog = Open("MaintenanceScreen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Caption(*dialog), Text("ApplicationQuit"));
    const int before = Oks();
    EXPECT_FALSE(GetEngine().quitRequested());
    dialog->OkButton()->onClick().Invoke();
    // No frame runs between the press and these checks, so the sound and the quit request must
    // both come from the click itself.
    EXPECT_EQ(Oks(), before + 1);
    EXPECT_TRUE(GetEngine().quitRequested());
}

}  // namespace
}  // namespace Content::Shell
