// One full outfit's reload (face, hair, body, tops, bottoms, shoes and three accessories, each
// with a 60-bone skeleton twelve bones deep): from a cold catalogue, whose every template is read from its file,
// and again with the costume parts holding their templates, as each costume tap does. Prints the
// cost per reload and per linked bone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/kit/dressup/Dressup.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace {

namespace D = Selvora::Scripts::Dressup;

constexpr int kBones = 60;  // below "skelton", as Skeleton makes them
constexpr int kParts = 9;  // body, face, hair, tops, bottoms, shoes, three accessories
const char* const kCostumes[] = {"Tops", "Bottoms", "Acc1", "Acc2", "Acc3"};

// A skeleton shaped like a body's: a root with five limbs of eleven bones each (spine and
// head, two arms, two legs), all shared by every part, and four bones of the part's own.
std::string Skeleton(const std::string& own) {
    const auto bone = [](const std::string& name, const std::string& children) {
        return R"({"Name":")" + name + R"(","Position":[0,0.01,0])" +
               (children.empty() ? "" : R"(,"Children":[)" + children + "]") + "}";
    };
    std::string limbs;
    for (int limb = 0; limb < 5; ++limb) {
        std::string chain;
        for (int k = 10; k >= 0; --k) chain = bone("Bone" + std::to_string(1 + limb * 11 + k), chain);
        limbs += (limbs.empty() ? "" : ",") + chain;
    }
    for (int k = 0; k < 4; ++k) limbs += "," + bone(own + std::to_string(k), "");
    return R"({"Name":"skelton","Children":[)" + bone("Bone0", limbs) + "]}";
}

std::string Model(const std::string& own, bool shoes = false) {
    return R"({"Children":[{"Name":"Mesh","SkinnedMesh":{"Materials":["m"]}},)" + Skeleton(own) + "]" +
           (shoes ? R"(,"ShoeDressupParams":{"IsAngled":true})" : "") + "}";
}

// The content folder and index of the benchmark's models, written once.
std::filesystem::path Content() {
    static const std::filesystem::path root = [] {
        const auto dir = std::filesystem::temp_directory_path() / "qx-dressup-bench";
        std::filesystem::create_directories(dir);
        std::string assets;
        const auto add = [&](const std::string& address, const std::string& file, const char* type, const std::string& body) {
            std::ofstream(dir / file) << body;
            assets += (assets.empty() ? "" : ",") + ("\"" + address + "\":{\"Type\":\"" + type + "\",\"Path\":\"" + file + "\"}");
        };
        const std::string mesh(D::DressupAssets::MeshDir), material(D::DressupAssets::MaterialDir);
        add(mesh + std::string(D::Dressup::FlatBodyKey), "flat.model", "Object", Model("Flat"));
        add(mesh + std::string(D::Dressup::AngledBodyKey), "angled.model", "Object", Model("Angled"));
        add(mesh + "Faces/Bench", "face.model", "Object", Model("Face"));
        add(mesh + "Hairs/Bench", "hair.model", "Object", Model("Hair"));
        add(mesh + "Bench/Shoes.model", "shoes.model", "Object", Model("Shoes", true));
        for (const char* costume : kCostumes)
            add(mesh + "Bench/" + costume + ".model", std::string(costume) + ".model", "Object", Model(costume));
        add(material + std::string(D::Dressup::DefaultBodyMaterialKey), "body.asset", "Text", R"({"Name":"Body"})");
        add(material + "Bench/Cloth.asset", "cloth.asset", "Text", R"({"Name":"Cloth"})");
        std::ofstream(dir / "index.json") << R"({"Assets":{)" << assets << "}}";
        return dir;
    }();
    return root;
}

struct Bench {
    engine::Engine engine{[] {
        engine::EngineOptions options;
        options.PersistentDataPath = "bench-persistent";
        return options;
    }()};
    std::optional<assets::Catalog> catalog;

    void NewCatalog() {
        catalog.reset();
        assets::CatalogSettings settings;
        settings.ContentRoot = Content();
        settings.Index = "index.json";
        catalog.emplace(settings);
    }

    static void Dress(D::Dressup& outfit) {
        outfit.ModelName = "Bench";
        const auto part = [](const std::string& name) {
            return std::make_shared<D::DressupAssets>(1, "Bench/" + name + ".model", "Bench/Cloth.asset");
        };
        outfit.TopsParts = part("Tops");
        outfit.BottomsParts = part("Bottoms");
        outfit.ShoesParts = part("Shoes");
        outfit.AccessoryParts = {part("Acc1"), part("Acc2"), part("Acc3")};
    }

    // Runs frames until the reload has ended.
    void Reload(D::Dressup& outfit) {
        auto reload = outfit.Reload();
        reload.Start();
        for (int frame = 0; frame < 30 && !reload.IsCompleted(); ++frame) engine.RunFrame();
        if (!reload.IsCompleted() || reload.IsFaulted()) throw std::runtime_error("the reload did not finish");
    }
};

template <typename Body>
double NanosPerIteration(benchmark::State& state, Body&& body) {
    double total = 0;
    for (auto _ : state) total += body(state);
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

void Report(benchmark::State& state, double nanos) {
    state.counters["ns_per_reload"] = nanos;
    state.counters["ns_per_linked_bone"] = nanos / ((kParts - 1) * kBones);
    state.counters["share_of_a_60fps_frame"] = nanos / (1e9 / 60);
}

void ColdCatalogue(benchmark::State& state) {
    Bench bench;
    auto& outfit = *engine::GameObject::Create("Dressup").AddComponent<D::Dressup>();
    Report(state, NanosPerIteration(state, [&](benchmark::State& s) {
        s.PauseTiming();
        bench.NewCatalog();
        Bench::Dress(outfit);  // new parts: every template is loaded again
        s.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bench.Reload(outfit);
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }));
}
BENCHMARK(ColdCatalogue)->Unit(benchmark::kMicrosecond);

void HeldCostumes(benchmark::State& state) {
    Bench bench;
    bench.NewCatalog();
    auto& outfit = *engine::GameObject::Create("Dressup").AddComponent<D::Dressup>();
    Bench::Dress(outfit);
    bench.Reload(outfit);
    Report(state, NanosPerIteration(state, [&](benchmark::State&) {
        const auto start = std::chrono::steady_clock::now();
        bench.Reload(outfit);
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }));
}
BENCHMARK(HeldCostumes)->Unit(benchmark::kMicrosecond);

}  // namespace
