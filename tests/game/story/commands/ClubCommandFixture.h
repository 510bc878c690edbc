#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/shared/PrefKey.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace Selvora::Scripts::Scenario::Testing {

// A scenario engine with the game's registrar over a scripted server (TransportTest). The sheet's
// columns are the engine's and the game's two; its parameter set declares four talks, the two
// answers and the parameters the club commands write, as the club sheet does.
class ClubCommandTest : public qx::testing::TransportTest {
protected:
    static constexpr const char* Columns = "Command\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\tExpression\tPose\n";


    void SetUp() override {
        TransportTest::SetUp();
        VxModule::Database::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        using Settings::PrefKey;
        engine::PlayerPrefs::SetInt(PrefKey::UserId, 1);
        engine::PlayerPrefs::SetString(PrefKey::UserUid, "uid-club");
        engine::PlayerPrefs::SetString(PrefKey::UserToken, "token-0");
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        play = engines.AddComponent<scenario::PlayEngine>();
        manager = engines.AddComponent<CustomCommandManager>();
    }

    // Boots a sheet of these rows (after the header) and plays it from "*Go".
    void Play(const std::string& rows) {
        static constexpr const char* Params =
            "#Params\nLabel\tType\tValue\tCount\n"
            "GameTalkTbl.ID\tString\t\t4\nGameTalkTbl.SelectLabel\tString\t\t4\nGameTalkTbl.SelectContents\tString\t\t4\n"
            "GameTalkTbl.CharacterMessage\tString\t\t4\nGameTalkTbl.CharacterPoint\tString\t\t4\n"
            "GameTalkTbl.CharacterExpression\tString\t\t4\nGameTalkTbl.CharacterPose\tString\t\t4\n"
            "QuestionID\tString\t\nQuestion\tString\t\nQuestionExpression\tString\t\nQuestionPose\tString\t\n"
            "GameQuestionTbl.SelectAnswer\tString\t\t2\nGameQuestionTbl.Point\tString\t\t2\n"
            "GameQuestionTbl.PlayerAnswer\tString\t\t2\nGameQuestionTbl.CharacterAnswer\tString\t\t2\n"
            "GameQuestionTbl.Expression\tString\t\t2\nGameQuestionTbl.Pose\tString\t\t2\n"
            "SelectedIndex\tInt\t0\nLove\tInt\t0\nPoint\tInt\t0\nScenarioStart\tBool\tfalse\n"
            "IsOrder\tBool\tfalse\nIsPresent\tBool\tfalse\nPose\tString\t\nExpression\tString\t\nMessage\tString\t\n";
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
            std::string("#Chapter\tClub\n#Sheet\tMain\n") + Columns + "*Go\n" + rows + Params)));
        play->BootFromExportData(scenarios, "");
        Step(1);
        for (const auto& [name, value] : preset) Param().SetParameterString(name, value);
        Param().SetParameterInt("SelectedIndex", selectedIndex);
        play->JumpScenario("Go");
        Step(1);
    }
    scenario::Parameters& Param() { return play->GetParam(); }
    std::string Text(const std::string& name) { return Param().GetParameterString(name); }

    bool Shown(const std::string& line) const {
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Text && e.Text == line) return true;
        return false;
    }
    // The pattern the engine's character command was given last (none: "<none>").
    std::string LastPattern() const {
        std::string pattern = "<none>";
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Character) pattern = e.Text;
        return pattern;
    }
    // The form value of a post, "<none>" when it has none.
    static std::string FormValue(const http::ScriptedPost& post, const std::string& key) {
        for (const auto& [k, v] : post.Request.Form)
            if (k == key) return v;
        return "<none>";
    }
    int PostsTo(const std::string& path) {
        int count = 0;
        for (const auto& post : Client().Posts())
            if (post.Request.Url.ends_with(path)) ++count;
        return count;
    }
    // Taps OK on the top dialog and lets it close.
    void CloseTopDialog() {
        const auto windows = ModalWindows();
        ASSERT_FALSE(windows.empty());
        auto* screen = windows[0]->GetComponentInChildren<qx::testing::Screens::Confirm>();
        ASSERT_NE(screen, nullptr);
        Tap(screen->OkButton());
        Step(20);
    }

    std::vector<std::pair<std::string, std::string>> preset;
    std::int32_t selectedIndex = 0;
    scenario::PlayEngine* play = nullptr;
    CustomCommandManager* manager = nullptr;
};

}  // namespace Selvora::Scripts::Scenario::Testing
