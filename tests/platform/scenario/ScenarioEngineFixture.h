/*
 * Builds the scene a scenario test plays in: an event system, a canvas with the input object under
 * it, and a PlayEngine on an object of its own. A test passes rows to Chapter, gives the resulting
 * text to Boot, runs frames and compares Texts with what it expects. The raw pointers are filled
 * in by SetUp and never deleted here.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineHarness.h"

namespace scenario::testing {

// An engine on its own object, a canvas with the input object and the choice buttons, and an
// event system for taps. Boot(text) boots from one chapter file and runs the boot frame.
class ScenarioEngineTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        engine::GameObject& canvasObject = engine::GameObject::Create("ScenarioCanvas");
        canvasObject.AddComponent<ui::Canvas>();
        canvasObject.AddComponent<ui::GraphicRaycaster>();
        engine::GameObject& input = engine::GameObject::Create(ScenarioInput::ObjectName, &canvasObject.transform());
        input.AddComponent<ui::Image>();
        input.AddComponent<ScenarioInput>();
        inputObject = &input;
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        play = engines.AddComponent<PlayEngine>();
        play->GetSelection().SetButtonParent(&canvasObject.transform());
    }

    static std::string Chapter(const std::string& rows, const std::string& params = "") {
        // Cells are separated by tabs and skipped ones still need theirs: "\t\t\t\tHello\n" puts
        // Hello under Text. The last row needs its own newline, because "#Params" is appended
        // straight after the rows.
        std::string text = "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n" + rows;
        if (!params.empty()) text += "#Params\nLabel\tType\tValue\tCount\n" + params;
        return text;
    }

    void Boot(const std::string& chapterText) {
        auto scenarios = std::make_shared<ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const ChapterData>(ChapterData::Parse(chapterText)));
        play->BootFromExportData(scenarios, "");
        RunFrames(1);
    }

    // Each text event gives "speaker:text", in the order recorded, so a line without a speaker
    // begins with the colon.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const PlayEvent& e : play->Record())
            if (e.What == PlayEvent::Kind::Text) texts.push_back(e.Speaker + ":" + e.Text);
        return texts;
    }

    ui::EventSystem* events = nullptr;
    engine::GameObject* inputObject = nullptr;
    PlayEngine* play = nullptr;
};

}  // namespace scenario::testing
