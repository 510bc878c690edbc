/*
 * Builds a small working heart gauge for tests: master data with three story steps, a player who
 * has character 1 selected, and an object tree with two animated gauges and a counter. SetUp
 * installs the data first and then builds the tree, so a test starts with the gauge already wired
 * and one frame old. Tests then call Show to store a character record and push it to the gauge,
 * run frames, and read the results from the images, texts and animators kept in the fixture's
 * fields.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserData.h"
#include "game/kit/anim/StateMachineObservalbes.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Ui::Testing {

// The heart gauge with both gauges and a counter of four marks, the selected character 1 and
// three story steps: step 1 (40 / 20), step 2 (100 / 120), step 3 (100 / 120 again: a span of 0).
// The gauges' animators play a small controller: "Get" and "Start" last 0.5 s and come to rest
// in "Normal_Point" / "Normal"; "Full" lasts 0.3 s.
class HeartGaugeTest : public qx::testing::EngineTest {
protected:
    // Only a fragment of JSON, without outer braces: SetUp puts it after the "Characters" array
    // and closes the object. Each step holds its upper thresholds; the lower ones are those of the
    // step before, so step 2 spans 40 to 100 in contribution and 20 to 120 in favorability.
    static constexpr const char* Levels =
        R"("ScenarioLevels":[{"ID":1,"Chapter":1,"Episode":1,"FavorabilityRating":20,"DegreeOfContribution":40},)"
        R"({"ID":2,"Chapter":1,"Episode":2,"FavorabilityRating":120,"DegreeOfContribution":100},)"
        R"({"ID":3,"Chapter":1,"Episode":3,"FavorabilityRating":120,"DegreeOfContribution":100}])";

    void SetUp() override {
        // The base comes first because the following lines use its engine and create objects in
        // it.
        EngineTest::SetUp();
        VxModule::Database::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        Utility::NuvelaData::MasterDataManager().SetMaster(std::make_shared<const VxModule::Database::MasterData>(
            Dravo::Json::JsonNode::Parse(std::string(R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"mito","Name":"美都"}],)") +
                                         Levels + "}")));
        // CharacterID 1 has to match both the master data above and the record that Show writes,
        // or the selected character would have no record to display.
        Utility::NuvelaData::UserDataManager().Set(VxModule::Database::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"u","Name":"n","CharacterID":1,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
        Build();
    }

    // `rest` names the state in which "Get" and "Full" end. It must differ from "Normal", which is
    // already in the list, and it lets a test tell a gauge that has played from one that has not.
    static std::shared_ptr<const anim::AnimatorController> Controller(const char* rest) {
        auto controller = std::make_shared<anim::AnimatorController>();
        controller->Name = "HeartGauge";
        using Type = anim::AnimatorControllerParameterType;
        // "IsOver" is declared so that it can be set and read back; no transition below depends on
        // it.
        controller->Parameters = {{"Start", Type::Trigger}, {"Get", Type::Trigger}, {"Full", Type::Trigger},
                                  {"IsOver", Type::Bool}};
        anim::AnimatorControllerLayer layer;
        // States are addressed by full path, so the "Base Layer." prefix used below and in InState
        // has to agree with this name.
        layer.StateMachine.Name = layer.Name;
        layer.StateMachine.States = {{"Normal", 1, true, 1, {}},   {"Start", 0.5f, false, 1, {}},
                                     {"Get", 0.5f, false, 1, {}},  {"Full", 0.3f, false, 1, {}},
                                     {rest, 1, true, 1, {}}};
        layer.StateMachine.Behaviours = {anim::MakeBehaviour<StateMachineObservalbes>()};
        layer.DefaultState = "Base Layer.Normal";
        auto on = [](const char* trigger) {
            return std::vector<anim::AnimatorCondition>{{anim::AnimatorConditionMode::Trigger, trigger}};
        };
        const std::string restPath = std::string("Base Layer.") + rest;
        // The first three transitions have no source state and wait for their trigger. The last
        // three have no condition and leave once their source state has played through: "Get" and
        // "Full" go to the rest state, "Start" goes back to "Normal".
        layer.Transitions = {{"", "Base Layer.Get", on("Get"), false, 1},
                             {"", "Base Layer.Start", on("Start"), false, 1},
                             {"", "Base Layer.Full", on("Full"), false, 1},
                             {"Base Layer.Get", restPath, {}, true, 1},
                             {"Base Layer.Start", "Base Layer.Normal", {}, true, 1},
                             {"Base Layer.Full", restPath, {}, true, 1}};
        controller->Layers.push_back(std::move(layer));
        return controller;
    }

    // Direct access to what a test inspects on one gauge. The pointers are null until MakeGauge
    // fills them, and nothing here deletes them.
    struct Parts {
        anim::Animator* animator = nullptr;
        ui::Image* fill = nullptr;
        ui::RichText* text = nullptr;
    };

    // The image and the text sit on child objects of their own, while the animator is on the gauge
    // object itself.
    Parts MakeGauge(engine::GameObject& root, const char* name, const char* rest) {
        engine::GameObject& object = engine::GameObject::Create(name, &root.transform());
        Parts parts;
        parts.animator = object.AddComponent<anim::Animator>();
        parts.animator->SetController(Controller(rest));
        parts.fill = engine::GameObject::Create("Fill", &object.transform()).AddComponent<ui::Image>();
        parts.text = engine::GameObject::Create("Value", &object.transform()).AddComponent<ui::RichText>();
        return parts;
    }

    // Connects by hand the references the gauge and its counter work with. Point stands for
    // contribution and Love for favorability throughout the tests.
    void Build() {
        engine::GameObject& root = engine::GameObject::Create("SelvoraHeartGauge");
        gauge = root.AddComponent<SelvoraHeartGauge>();
        point = MakeGauge(root, "Point", "Normal_Point");
        love = MakeGauge(root, "Love", "Normal_Love");
        gauge->_animatorPoint = point.animator;
        gauge->_imgPointGauge = point.fill;
        gauge->_txtPointValue = point.text;
        gauge->_animatorLove = love.animator;
        gauge->_imgLoveGauge = love.fill;
        gauge->_txtLoveValue = love.text;
        gauge->_txtStoryValue = engine::GameObject::Create("Story", &root.transform()).AddComponent<ui::RichText>();
        engine::GameObject& counterObject = engine::GameObject::Create("Counter", &root.transform());
        counter = counterObject.AddComponent<SelvoraActiveCounter>();
        // Base and mark with the same index form one slot, so both lists must grow together.
        for (int i = 0; i < 4; ++i) {
            counter->_imgBaseCounts.emplace_back(
                engine::GameObject::Create("Base" + std::to_string(i), &counterObject.transform()).AddComponent<ui::Image>());
            counter->_imgCounts.emplace_back(
                engine::GameObject::Create("Mark" + std::to_string(i), &counterObject.transform()).AddComponent<ui::Image>());
        }
        gauge->_activeCounter = counter;
        // The components were added before their fields were set; this frame lets them start with
        // all references in place.
        RunFrames(1);
    }

    // The player's record of character 1 on the step, shown on the gauge.
    void Show(int step, int contribution, int favorability) {
        // The arguments run contribution first, then favorability, while the JSON lists them the
        // other way round. The new record replaces the whole character list.
        const std::string body = R"({"UserCharacters":[{"CharacterID":1,"ScenarioLevelID":)" + std::to_string(step) +
                                 R"(,"FavorabilityRating":)" + std::to_string(favorability) +
                                 R"(,"DegreeOfContribution":)" + std::to_string(contribution) +
                                 R"(,"PremiumList":"","PlayScenarioList":"","WearAvatarID":0}]})";
        Utility::NuvelaData::UserDataManager().SetUserCharacterData(
            std::make_shared<const VxModule::Database::Users::UserCharacterData>(Dravo::Json::JsonNode::Parse(body)));
        // The record must be stored before this line, which reads it back as the selected one. The
        // forced notification updates the gauge even if the property regards the value as
        // unchanged.
        gauge->CharacterProperty.SetValueAndForceNotify(Utility::NuvelaData::SelectedUserCharacterData());
    }

    // Looks at layer 0, the only layer the controller has.
    static bool InState(const Parts& parts, const std::string& state) {
        return parts.animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer." + state);
    }

    // Set by Build, and so valid in a test body but not before SetUp has run.
    SelvoraHeartGauge* gauge = nullptr;
    SelvoraActiveCounter* counter = nullptr;
    Parts point;
    Parts love;
};

}  // namespace Selvora::Scripts::Ui::Testing
