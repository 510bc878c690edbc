/*
 * Builds the character picker on a canvas and taps each of its buttons through the UI event
 * system, so that a button covered by another one shows up as a failure. The fixture supplies the
 * event system and six master rows with IDs 1 to 6. The test collects the IDs the picker publishes
 * and compares them with those six.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "content/shell/tutorial/Tutorial.h"
#include "game/club/characters/CharacterSelecterList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell::Tutorial {
namespace {

namespace Db = Selvora::VxModule::Database;

// The character step's picker on a canvas of its own, over six characters.
class TutorialContentTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        // The taps go through ui::EventSystem::current(), so a system has to exist before the test
        // body runs.
        auto& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<ui::EventSystem>();
        events.DontDestroyOnLoad();
        std::vector<std::string> characters;
        for (int id = 1; id <= 6; ++id)
            characters.push_back(R"({"ID":)" + std::to_string(id) + R"(,"Name":"Chara )" + std::to_string(id) + R"("})");
        SetMaster({{"Characters", characters}});
    }
    // The shell registers the tutorial's own content; the rows are the club's.
    void RegisterScreens(engine::Engine& engine) override { Content::Club::Register(engine); }
};

// Rows left on top of each other would leave only the last character to choose.
TEST_F(TutorialContentTest, EveryCharacterOfThePickerTakesItsOwnTap) {
    auto& canvas = engine::GameObject::Create("Canvas");
    Layout::CameraCanvas(canvas, 10);
    auto& picker = engine::Instantiate(*CharacterSelecterList(), &canvas.transform());
    std::vector<std::int32_t> chosen;
    auto choices = picker.GetComponent<Selvora::Scripts::Ui::CharacterSelecterList>()
                       ->OnSelectCharacterAsObservable()
                       .Subscribe([&](const Db::Held<Db::Character>& character) {
                           // An empty holder has no ID to record and must not be dereferenced.
                           if (character) chosen.push_back(character->ID());
                       });
    RunFrames(3);
    std::vector<engine::GameObject*> buttons;
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false))
        if (object->name() == "CharacterButton") buttons.push_back(object);
    ASSERT_EQ(buttons.size(), 6u);
    for (engine::GameObject* button : buttons) {
        const ui::TapResult tap = ui::EventSystem::current()->Tap(*button);
        EXPECT_TRUE(tap.reached()) << tap.Describe();
        RunFrames(1);
    }
    // Sets ignore order and repeats: if a tap on button 2 landed on button 3, the ID 2 would be
    // missing here.
    EXPECT_EQ(std::set<std::int32_t>(chosen.begin(), chosen.end()), (std::set<std::int32_t>{1, 2, 3, 4, 5, 6}));
    // The subscriber holds a reference to the local vector, so the subscription ends before that
    // vector goes out of scope.
    choices.Dispose();
}

}  // namespace
}  // namespace Content::Shell::Tutorial
