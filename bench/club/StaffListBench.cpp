// Cost of the staff list that every work answer rebuilds: StaffScene::ShowContents over 50 and
// 500 staff members (the sort by rarity, a row each from the sample template, its summary and,
// for the third at work, its countdown), with the frame that removes the previous rows; and one
// virtual second of those countdowns ticking (60 frames). Each prints the cost a row; a rebuild
// of 500 rows should fit in one 60 fps frame (16.7 ms), which fits_frame reports as 1. The raw
// baseline beside it makes and frees as many plain heap objects as the rebuild makes engine
// objects and components; vs_plain is the rebuild's time over that. ms_build is the share of
// ShowContents alone (the rest is the frame that starts the rows and frees the previous ones),
// kb_per_row the heap a row holds: past the caches, the rebuild's cost follows the memory it
// touches.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/club/Staff.h"
#include "content/kit/Panels.h"
#include "game/club/staff/StaffScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserWorkData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"

namespace {

namespace Db = Selvora::VxModule::Database;
using Selvora::Scripts::Utility::NuvelaData;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.PersistentDataPath = std::filesystem::temp_directory_path() / "qx-bench-staff-list";
    options.FixedDeltaTime = 1.0 / 60.0;
    return options;
}

std::string Text(int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "2024-01-01 %02d:%02d:00", hour, minute);
    return text;
}

// Japan now is 09:00: a third of the members idle, a third finished, a third at work until the
// afternoon; five rarities; ten works of four types.
void Data(int members) {
    boost::json::array staffs, levels, types, works, userStaffs, userWorks;
    for (int t = 1; t <= 4; ++t) types.push_back({{"ID", t}, {"Name", "Type"}, {"TypeColor", "3cb371"}});
    for (int r = 1; r <= 5; ++r)
        for (int l = 1; l <= 60; ++l)
            levels.push_back({{"ID", r * 100 + l}, {"Rare", r}, {"Level", l}, {"NextExp", 100 * l}, {"Specialty", 13},
                              {"Disadvantage", 5}});
    for (int w = 1; w <= 10; ++w) {
        works.push_back({{"ID", w}, {"Name", "Work"}, {"StaffTypeID", (w - 1) % 4 + 1}, {"Minute", 90}, {"Compensation", 900},
                         {"MaxRelease", 3}, {"ReleaseMoney", 1000}, {"ExpansionDia", 50}});
        userWorks.push_back({{"ID", w}, {"WorkID", w}, {"ReleaseCount", 3}});
    }
    for (int i = 1; i <= members; ++i) {
        staffs.push_back({{"ID", i}, {"Name", "Staff"}, {"StaffTypeID", (i - 1) % 4 + 1}, {"Rare", (i * 7) % 5 + 1},
                          {"MaxLevel", 20}, {"LimitLevel1", 30}, {"LimitLevel2", 40}, {"LimitLevel3", 50},
                          {"LimitLevel4", 60}, {"DefaultHp", 100}, {"DefaultPow", 10}, {"DefaultInt", 10},
                          {"DefaultCharm", 10}, {"Comment", ""}});
        boost::json::object member{{"StaffID", i}, {"Level", 1 + i % 20}, {"LimitBreakNum", 0}, {"Exp", 0}, {"Hp", 100},
                                   {"Power", 10}, {"Intelligence", 10}, {"Charm", 10}, {"Technology", 10},
                                   {"CharacteristicPow", 0}, {"CharacteristicInt", 0}, {"CharacteristicCha", 0},
                                   {"CharacteristicTec", 0}, {"UserWorkID", 0}, {"StartDays", ""}, {"EndDays", ""}};
        if (i % 3 != 0) {
            member["UserWorkID"] = i % 10 + 1;
            member["StartDays"] = Text(7, 0);
            member["EndDays"] = i % 3 == 1 ? Text(8, 0) : Text(13, i % 60);
        }
        userStaffs.push_back(std::move(member));
    }
    const boost::json::object master{{"Staffs", staffs}, {"StaffLevels", levels}, {"StaffTypes", types}, {"Works", works}};
    NuvelaData::MasterDataManager().SetMaster(
        std::make_shared<const Db::MasterData>(Dravo::Json::JsonNode::Parse(boost::json::serialize(master))));
    auto& user = NuvelaData::UserDataManager();
    user.SetUserStaffData(std::make_shared<const Db::Users::UserStaffData>(
        Dravo::Json::JsonNode::Parse(boost::json::serialize(boost::json::object{{"UserStaffs", userStaffs}}))));
    user.SetUserWorkData(std::make_shared<const Db::Users::UserWorkData>(
        Dravo::Json::JsonNode::Parse(boost::json::serialize(boost::json::object{{"UserWorks", userWorks}}))));
}

struct Screen {
    explicit Screen(int members) : engine(Options()) {
        engine.SetUtcNow(std::chrono::sys_days(std::chrono::year{2024} / 1 / 1));
        Db::DatabaseComponentHook::RegisterTemplate(engine.Resources());
        Content::Shell::Panels::Register(engine);  // the item and staff atlases
        Content::Club::Register(engine);
        Data(members);
        auto& root = engine::GameObject::Create("StaffScene");
        root.AddComponent<ui::RectTransform>();
        auto& contents = engine::GameObject::Create("Contents", &root.transform());
        contents.AddComponent<ui::RectTransform>();
        Selvora::Scripts::Scene::StaffScene::Widgets w;
        w.ContentsParent = &contents.transform();
        w.StaffListRow = engine.Resources().Load(Content::Club::StaffListRowPath);
        scene = root.AddComponent<Selvora::Scripts::Scene::StaffScene>();
        scene->SetWidgets(w);
        const std::size_t before = engine.liveInstanceCount();
        const std::size_t heapBefore = mallinfo2().uordblks;
        engine.RunFrame();  // the scene's Start shows the rows
        rowInstances = engine.liveInstanceCount() - before;
        rowBytes = mallinfo2().uordblks - heapBefore;
    }
    engine::Engine engine;
    Selvora::Scripts::Scene::StaffScene* scene = nullptr;
    std::size_t rowInstances = 0;  // engine objects and components of all the rows
    std::size_t rowBytes = 0;      // heap they hold
};

// The raw cost of the memory a rebuild turns over: `count` plain objects of a component's size
// made, then the previous ones freed, as the rows are.
struct PlainObject {
    std::array<char, 160> bytes{};
};
double PlainNanos(std::size_t count, int rounds) {
    std::vector<std::unique_ptr<PlainObject>> previous(count), made(count);
    for (auto& p : previous) p = std::make_unique<PlainObject>();
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (auto& p : made) p = std::make_unique<PlainObject>();
        benchmark::DoNotOptimize(made.data());
        previous.swap(made);
        for (auto& p : made) p.reset();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_StaffListRebuild(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    Screen screen(members);
    double nanos = 0, buildNanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.scene->ShowContents();
        const auto built = std::chrono::steady_clock::now();
        screen.engine.RunFrame();
        const auto end = std::chrono::steady_clock::now();
        buildNanos += std::chrono::duration<double, std::nano>(built - start).count();
        nanos += std::chrono::duration<double, std::nano>(end - start).count();
    }
    const double perRebuild = nanos / static_cast<double>(state.iterations());
    // The rows made (ShowContents) against the frame that starts them and frees the previous ones.
    state.counters["ms_build"] = buildNanos / static_cast<double>(state.iterations()) / 1e6;
    state.counters["us_per_row"] = perRebuild / 1000.0 / members;
    state.counters["ms_per_rebuild"] = perRebuild / 1e6;
    state.counters["fits_frame"] = perRebuild < 1e9 / 60.0 ? 1 : 0;
    state.counters["objects_per_row"] = static_cast<double>(screen.rowInstances) / members;
    state.counters["kb_per_row"] = static_cast<double>(screen.rowBytes) / 1024.0 / members;
    state.counters["vs_plain"] = perRebuild / PlainNanos(screen.rowInstances, 20);
}
BENCHMARK(BM_StaffListRebuild)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_StaffListCountdownSecond(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    Screen screen(members);
    double nanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 60; ++frame) screen.engine.RunFrame();
        nanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_row_second"] = nanos / static_cast<double>(state.iterations()) / 1000.0 / members;
}
BENCHMARK(BM_StaffListCountdownSecond)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
