/*
 * Runs Dressup.Reload against the sample catalogue and checks the models, bones, materials and
 * loads it leaves. A test fills an outfit's parts, starts the reload under Watch, steps frames so
 * that the loads can arrive, and then reads the Ending and the objects under the Dressup. Shoes
 * come first in the reload because they decide which body is used and how far the other parts are
 * lifted. Failures are produced with a second catalogue whose index points some addresses at
 * broken models. The catalogue is set up after the engine and taken down before it.
 */
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "game/kit/dressup/BoneLinker.h"
#include "game/kit/dressup/Dressup.h"
#include "platform/assets/Catalog.h"
#include "platform/avatar/model/ModelSearch.h"
#include "platform/avatar/model/SkinnedMesh.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Dressup {
namespace {

using avatar::ModelSearch;
using avatar::SkinnedMesh;

// How a reload ended, with its error.
struct Ending {
    // Stays "running" until Watch sees the task end, then becomes "done", "canceled" or "faulted".
    std::string outcome = "running";
    // Set for "faulted" alone; a canceled reload leaves it null.
    std::exception_ptr error;

    // Rethrows the stored error to test its type, so a type derived from E matches too. Without an
    // error, as after a cancellation, the answer is false for each type.
    template <class E>
    bool FailedWith() const {
        if (!error) return false;
        try {
            std::rethrow_exception(error);
        } catch (const E&) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

// Both parameters are taken by value so that the coroutine frame owns them: the caller may drop
// its handle while the reload is still waiting, and the frame's share keeps the Ending alive to be
// written.
task::Task<void> Watch(task::Task<void> reload, std::shared_ptr<Ending> ending) {
    try {
        co_await reload;
        ending->outcome = "done";
    } catch (const lang::OperationCanceledException&) {
        ending->outcome = "canceled";
    } catch (...) {
        ending->outcome = "faulted";
        ending->error = std::current_exception();
    }
}

// Sample costumes of the repo's catalogue (content/catalog), as the stand-in server sends them.
const DressupPart Blouse() { return std::make_shared<DressupAssets>(2, "Costumes/Tops/Blouse.model", "Costumes/Tops/Blouse_White.asset"); }
// Each call makes a new part with nothing loaded yet, so outfits dressed by separate calls do not
// share load state or template handles.
const DressupPart Skirt() { return std::make_shared<DressupAssets>(3, "Costumes/Bottoms/Skirt.model", "Costumes/Bottoms/Skirt_Navy.asset"); }
const DressupPart Sneakers() { return std::make_shared<DressupAssets>(4, "Costumes/Shoes/Sneakers.model", "Costumes/Shoes/Sneakers_White.asset"); }
const DressupPart Pumps() { return std::make_shared<DressupAssets>(11, "Costumes/Shoes/Pumps.model", "Costumes/Shoes/Pumps_Red.asset"); }
const DressupPart Hat() { return std::make_shared<DressupAssets>(5, "Costumes/Accessories/Hat.model", "Costumes/Accessories/Hat_Straw.asset"); }
const DressupPart Ribbon() { return std::make_shared<DressupAssets>(12, "Costumes/Accessories/Ribbon.model", "Costumes/Accessories/Ribbon_Pink.asset"); }
// Names the flat body as its mesh on purpose: worn with Pumps, the result shows that the shoes
// choose the body and the skin gives just its id and material.
const DressupPart TanSkin() { return std::make_shared<DressupAssets>(6, "Costumes/Skin/Body/female_socks_flat.model", "Skin/Body/Tan_Body.asset"); }

class DressupReloadTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalog_.emplace();
        // A missing index would otherwise show up later as unrelated load failures in each test.
        ASSERT_TRUE(catalog_->isIndexLoaded());
    }
    void TearDown() override {
        // The catalogue goes while the engine is still up. For a test that has already reset it
        // this does nothing.
        catalog_.reset();
        std::error_code ignored;
        // remove_all deletes the symbolic link itself and does not follow it, so the repo's
        // catalogue is left alone. The error code keeps a failed clean-up from throwing.
        if (!faultyRoot_.empty()) std::filesystem::remove_all(faultyRoot_, ignored);
        EngineTest::TearDown();
    }

    // The repo's catalogue with some addresses (relative to the models' root) bound to the
    // model texts given instead.
    void UseFaultyModels(const std::map<std::string, std::string>& models) {
        catalog_.reset();
        const std::filesystem::path content = assets::CatalogSettings::DefaultContentRoot();
        faultyRoot_ = DataPath() / "faulty-content";
        std::filesystem::create_directories(faultyRoot_ / "faulty");
        // The link lets the untouched entries of the copied index keep their paths under the new
        // content root.
        std::filesystem::create_directory_symlink(content / "catalog", faultyRoot_ / "catalog");
        std::ifstream in(content / "catalog/catalog.json");
        boost::json::value index = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        int n = 0;
        for (const auto& [address, text] : models) {
            // Files are numbered rather than named after their address, whose slashes would need
            // directories of their own.
            const std::string file = "faulty/" + std::to_string(n++) + ".model";
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the catalogue reads it.
            std::ofstream(faultyRoot_ / file) << text;
            index.as_object()["Assets"].as_object()[std::string(DressupAssets::MeshDir) + address] =
                boost::json::object{{"Type", "Object"}, {"Path", file}};
        }
        std::ofstream(faultyRoot_ / "index.json") << boost::json::serialize(index);
        assets::CatalogSettings settings;
        settings.ContentRoot = faultyRoot_;
        settings.Index = "index.json";
        catalog_.emplace(settings);
        ASSERT_TRUE(catalog_->isIndexLoaded());
    }

    // The engine owns the object; the reference holds until the object is destroyed or the engine
    // shuts down.
    Dressup& Outfit(const char* modelName = "Chara_Aoi") {
        auto& dressup = *engine::GameObject::Create("Dressup").AddComponent<Dressup>();
        dressup.ModelName = modelName;
        return dressup;
    }
    // The reload runs at once up to its first wait, so a fault raised before any load is already
    // in the Ending on return. Everything after that needs frames to be run.
    std::shared_ptr<Ending> Start(Dressup& dressup, task::CancellationToken token = {}) {
        auto ending = std::make_shared<Ending>();
        Watch(dressup.Reload(std::move(token)), ending).Forget();
        return ending;
    }
    std::shared_ptr<Ending> Reload(Dressup& dressup) {
        auto ending = Start(dressup);
        // Ten frames are enough for the sample loads; a reload needing more would still read
        // "running" and fail the caller's check.
        RunFrames(10);
        return ending;
    }

    // Children already marked for destruction remain in the hierarchy for a while and are left
    // out, so a replaced model is not counted beside its successor.
    static std::vector<engine::GameObject*> Live(const engine::Transform& parent) {
        std::vector<engine::GameObject*> live;
        for (std::int32_t i = 0; i < parent.childCount(); ++i)
            if (auto& child = parent.GetChild(i).gameObject(); !child.isDestroyPending()) live.push_back(&child);
        return live;
    }
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> names;
        for (auto* o : objects) names.push_back(o->name());
        return names;
    }
    // The part instance under the body made from that template file name.
    static engine::GameObject* PartOf(const Dressup& dressup, const std::string& model) {
        for (auto* part : Live(dressup.BodyRoot()->transform()))
            if (part->name() == model + "(Clone)") return part;
        return nullptr;
    }
    // The part instance under the body whose mesh wears that material first.
    static engine::GameObject* WearerOf(const Dressup& dressup, const std::string& material) {
        for (auto* part : Live(dressup.BodyRoot()->transform()))
            if (auto* mesh = ModelSearch::FirstSkinnedMesh(*part);
                mesh && !mesh->sharedMaterials.empty() && mesh->sharedMaterials[0] && mesh->sharedMaterials[0]->Name == material)
                return part;
        return nullptr;
    }
    static std::vector<std::string> MaterialNames(engine::GameObject& instance) {
        std::vector<std::string> names;
        if (auto* mesh = ModelSearch::FirstSkinnedMesh(instance))
            for (const auto& m : mesh->sharedMaterials) names.push_back(m ? m->Name : "(none)");
        return names;
    }
    // The suffix the linker gave a part's bones: its first bone is the skeleton's "Hips".
    static std::string Suffix(engine::GameObject& part) {
        auto* mesh = ModelSearch::FirstSkinnedMesh(part);
        return mesh->bones.at(0)->name().substr(std::string("Hips").size());
    }
    // The part's own skeleton object, moved under the body's.
    static engine::GameObject* SkeletonOf(const Dressup& dressup, engine::GameObject& part) {
        // Needed because linking moves the skeleton out of the part's own subtree, where a search
        // from the part would not find it.
        return ModelSearch::FindDeep(*dressup.BodyRoot(), std::string(BoneLinker::BoneID) + Suffix(part));
    }
    // Counts the load operations still held, so tests compare the difference across a reload
    // rather than the number itself.
    std::int64_t Loads() const { return catalog_->liveOperationCount(); }

    // Optional so that a test can swap the catalogue, or end it before the engine.
    std::optional<assets::Catalog> catalog_;
    // Empty unless UseFaultyModels ran, which tells TearDown whether there is a directory to
    // remove.
    std::filesystem::path faultyRoot_;
};

TEST_F(DressupReloadTest, TheShoesPickTheBodyAndItsLift) {
    // The same outfit is reloaded with three choices of shoes. Without shoes the flat body is
    // used; the pumps bring the angled body and raise the other parts' skeletons by 0.02.
    const struct Case {
        const char* name;
        DressupPart shoes;
        const char* body;
        float lift;  // of every part's skeleton but the shoes'
    } cases[] = {
        {"no shoes", nullptr, "female_socks_flat.model", 0.0f},
        {"flat shoes", Sneakers(), "female_socks_flat.model", 0.0f},
        {"angled shoes", Pumps(), "female_socks_angled.model", 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& dressup = Outfit();
        dressup.TopsParts = Blouse();
        dressup.AccessoryParts = {Hat()};
        if (c.shoes) dressup.ShoesParts = c.shoes;
        ASSERT_EQ(Reload(dressup)->outcome, "done");
        ASSERT_NE(dressup.BodyRoot(), nullptr);
        EXPECT_EQ(Names(Live(dressup.transform())), std::vector<std::string>{std::string(c.body) + "(Clone)"})
            << "one model: the body, every part under it";
        EXPECT_EQ(dressup.BodyParts->meshKey, std::optional<std::string>(std::string("Costumes/Skin/Body/") + c.body));
        // Face and hair are both named after the character: their materials tell them apart.
        for (const char* material : {"Chara_Aoi_Hair", "Chara_Aoi_Face", "Blouse_White", "Hat_Straw"}) {
            SCOPED_TRACE(material);
            engine::GameObject* part = WearerOf(dressup, material);
            ASSERT_NE(part, nullptr);
            EXPECT_NEAR(SkeletonOf(dressup, *part)->transform().localPosition().y, c.lift, 1e-5);
        }
        if (c.shoes) {
            // Takes the file name after the last slash, so "Costumes/Shoes/Pumps.model" becomes
            // "Pumps.model".
            auto* shoes = PartOf(dressup, c.shoes->meshKey->substr(c.shoes->meshKey->rfind('/') + 1));
            ASSERT_NE(shoes, nullptr);
            EXPECT_NEAR(SkeletonOf(dressup, *shoes)->transform().localPosition().y, 0.0f, 1e-5) << "the shoes stay";
        }
        // Immediate, so the next case starts without this outfit in the scene.
        engine::DestroyImmediate(&dressup.gameObject());
    }
}

TEST_F(DressupReloadTest, TheBodyWearsTheSkinOrTheUnderwear) {
    auto& plain = Outfit();
    ASSERT_EQ(Reload(plain)->outcome, "done");
    // Without a skin the body wears the underwear material and counts as id 0.
    EXPECT_EQ(MaterialNames(*plain.BodyRoot()), std::vector<std::string>{"Female_Underwear_Body"});
    EXPECT_EQ(plain.BodyParts->avatarID, 0);
    EXPECT_EQ(plain.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}));

    auto& tanned = Outfit();
    tanned.BodyParts = TanSkin();
    tanned.ShoesParts = Pumps();
    ASSERT_EQ(Reload(tanned)->outcome, "done");
    EXPECT_EQ(MaterialNames(*tanned.BodyRoot()), std::vector<std::string>{"Tan_Body"});
    EXPECT_EQ(tanned.BodyParts->avatarID, 6) << "the skin's id on the body";
    EXPECT_EQ(tanned.BodyParts->meshKey, std::optional<std::string>("Costumes/Skin/Body/female_socks_angled.model"))
        << "the skin's own mesh is not used";
}

TEST_F(DressupReloadTest, AClearedOutfitFailsBeforeAnyLoad) {
    auto& dressup = Outfit();
    dressup.TopsParts = Blouse();
    dressup.ClearCoordinate();
    // The ids are all zero here just as for a fresh outfit, which reloads well; what sets a
    // cleared one apart shows in the reload alone.
    EXPECT_EQ(dressup.CostumeIDs(), (std::vector<std::int32_t>(6, 0)));
    const auto before = Loads();
    auto ending = Start(dressup);
    // Checked before any frame has run: the reload faults ahead of its first wait. The frames
    // below then show that no load was started on the side.
    EXPECT_EQ(ending->outcome, "faulted") << "at once";
    EXPECT_TRUE(ending->FailedWith<lang::InvalidOperationException>());
    RunFrames(5);
    EXPECT_EQ(Loads(), before);
}

TEST_F(DressupReloadTest, AccessoriesSharingBoneNamesBothLinkAndTakeOnlyTheirOwnBonesAway) {
    auto& dressup = Outfit();
    dressup.AccessoryParts = {Hat(), Ribbon()};
    ASSERT_EQ(Reload(dressup)->outcome, "done");
    auto* hat = PartOf(dressup, "Hat.model");
    auto* ribbon = PartOf(dressup, "Ribbon.model");
    ASSERT_TRUE(hat && ribbon);
    // The hat and the ribbon both bring bones such as Hips and Head; distinct suffixes are what
    // keeps the two sets apart under one body.
    ASSERT_NE(Suffix(*hat), Suffix(*ribbon));
    // The body's own skeleton keeps the plain name, while those of the parts carry a suffix.
    auto& bodySkeleton = *dressup.BodyRoot()->transform().Find(BoneLinker::BoneID);
    for (auto* part : {hat, ribbon}) {
        const std::string suffix = Suffix(*part);
        for (const auto& bone : ModelSearch::FirstSkinnedMesh(*part)->bones) {
            ASSERT_TRUE(bone);
            SCOPED_TRACE(bone->name());
            ASSERT_TRUE(bone->name().ends_with(suffix)) << "every bone suffixed";
            // The bone's name as the model gave it, which is the name to look for in the body.
            const std::string plain = bone->name().substr(0, bone->name().size() - suffix.size());
            const std::string parent = bone->transform().parent()->gameObject().name();
            if (plain == "Acc_Root") {
                EXPECT_EQ(parent, "Head" + suffix) << "no namesake: stays on its own skeleton";
            } else if (plain == "Acc_Tip") {
                // Its parent is a bone that stayed on the part's skeleton, so the chain from Head
                // through Acc_Root to Acc_Tip is kept whole.
                EXPECT_EQ(parent, "Acc_Root" + suffix);
            } else {
                // Searching by the plain name finds the body's bone and not a part's copy, as the
                // copies are suffixed.
                auto* namesake = ModelSearch::FindDeep(bodySkeleton.gameObject(), plain);
                ASSERT_NE(namesake, nullptr);
                EXPECT_EQ(bone->transform().parent(), &namesake->transform()) << "under the body's bone of its name";
            }
        }
    }
    // Handles and not pointers, because a handle turns false once its object is destroyed and can
    // still be asked afterwards.
    std::vector<engine::Handle<engine::GameObject>> hatBones, ribbonBones;
    for (const auto& bone : ModelSearch::FirstSkinnedMesh(*hat)->bones) hatBones.push_back(bone);
    for (const auto& bone : ModelSearch::FirstSkinnedMesh(*ribbon)->bones) ribbonBones.push_back(bone);
    const std::size_t objects = ModelSearch::Subtree(*dressup.BodyRoot()).size();
    // Its root, its mesh, its skeleton and the bones below.
    const std::size_t hatObjects = 3 + hatBones.size();
    // Most of what is checked next lies outside the hat's own subtree: its linked bones hang under
    // the body's bones, so destroying the hat has to reach them there as well.
    engine::DestroyImmediate(hat);
    for (const auto& bone : hatBones) EXPECT_FALSE(bone) << "the hat's bones went with it";
    for (const auto& bone : ribbonBones) EXPECT_TRUE(bone) << "the ribbon's stayed";
    EXPECT_EQ(ModelSearch::Subtree(*dressup.BodyRoot()).size(), objects - hatObjects) << "and nothing else";
}
TEST_F(DressupReloadTest, ASecondReloadLoadsOnlyFaceHairAndBodyAgain) {
    auto& dressup = Outfit();
    dressup.TopsParts = Blouse();
    dressup.BottomsParts = Skirt();
    dressup.ShoesParts = Sneakers();
    dressup.AccessoryParts = {Hat(), Ribbon()};
    auto before = Loads();
    ASSERT_EQ(Reload(dressup)->outcome, "done");
    // Eight templates (shoes, hair, face, body, tops, bottoms, two accessories) and the one
    // material of each but face and hair.
    EXPECT_EQ(Loads() - before, 8 + 6);
    // Kept to show that the second reload uses the template already held instead of fetching it
    // again.
    const auto tops = dressup.TopsParts->MeshTemplate();
    before = Loads();
    ASSERT_EQ(Reload(dressup)->outcome, "done");
    // Costume parts remember what they loaded; the face, the hair and the body are made anew by
    // each reload and cost four operations.
    EXPECT_EQ(Loads() - before, 3 + 1) << "face, hair, the body and its material";
    EXPECT_EQ(dressup.TopsParts->MeshTemplate(), tops);
    // The seven are face, hair, tops, bottoms, shoes and two accessories; parts linked twice would
    // raise the number.
    EXPECT_EQ(Live(dressup.BodyRoot()->transform()).size(), 2u + 7u) << "its mesh, its skeleton and seven parts";
}

TEST_F(DressupReloadTest, EachFailureEndsTheReloadWithItsError) {
    // A mesh and a skeleton as shoes need them, but without the parameters that tell which body to
    // use.
    const std::string feet = R"({"Children":[{"Name":"m","SkinnedMesh":{}},{"Name":"skelton","Children":[{"Name":"Hips"}]}]})";
    UseFaultyModels({{"Faulty/ShoesWithoutParams.model", feet},
                     {"Faulty/DuplicateBones.model",
                      R"({"Children":[{"Name":"m","SkinnedMesh":{}},{"Name":"skelton","Children":[{"Name":"Hips","Children":[{"Name":"X"},{"Name":"X"}]}]}]})"}});
    enum class Kind { NullReference, InvalidOperation, Argument };
    const struct Case {
        const char* name;
        std::function<void(Dressup&)> dress;
        Kind error;
        // Tells how far the reload got: 0 when it failed before the body was instantiated, 1 when
        // the body was already there.
        std::size_t modelsLeft;  // objects under the Dressup
    } cases[] = {
        {"a template missing, without materials",
         [](Dressup& d) { d.BottomsParts = std::make_shared<DressupAssets>(1, "Costumes/Missing.model", std::vector<std::string>{}); },
         Kind::NullReference, 1},
        {"a template missing, with materials",
         [](Dressup& d) { d.BottomsParts = std::make_shared<DressupAssets>(1, "Costumes/Missing.model", "Costumes/Bottoms/Skirt_Red.asset"); },
         Kind::NullReference, 0},
        {"shoes without a template",
         [](Dressup& d) { d.ShoesParts = std::make_shared<DressupAssets>(1, "Costumes/Missing.model", std::vector<std::string>{}); },
         Kind::NullReference, 0},
        {"shoes without their parameters",
         [](Dressup& d) { d.ShoesParts = std::make_shared<DressupAssets>(1, "Faulty/ShoesWithoutParams.model", std::vector<std::string>{}); },
         Kind::InvalidOperation, 0},
        {"a duplicate bone name",
         [](Dressup& d) { d.AccessoryParts = {std::make_shared<DressupAssets>(1, "Faulty/DuplicateBones.model", std::vector<std::string>{})}; },
         Kind::Argument, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& dressup = Outfit();
        dressup.TopsParts = Blouse();
        c.dress(dressup);
        auto ending = Reload(dressup);
        ASSERT_EQ(ending->outcome, "faulted");
        switch (c.error) {
            case Kind::NullReference: EXPECT_TRUE(ending->FailedWith<lang::NullReferenceException>()); break;
            case Kind::InvalidOperation: EXPECT_TRUE(ending->FailedWith<lang::InvalidOperationException>()); break;
            case Kind::Argument: EXPECT_TRUE(ending->FailedWith<lang::ArgumentException>()); break;
        }
        EXPECT_EQ(Live(dressup.transform()).size(), c.modelsLeft);
        // Selects the one case that stopped among the parts: the blouse comes before the bottoms
        // and is therefore already in place.
        if (c.error == Kind::NullReference && c.modelsLeft == 1) {
            EXPECT_NE(PartOf(dressup, "Blouse.model"), nullptr) << "the parts before the missing one stay";
        }
        engine::DestroyImmediate(&dressup.gameObject());
    }
}

TEST_F(DressupReloadTest, ABodyWithoutItsSkeletonFailsAfterInstantiation) {
    // With no shoes the flat body is picked, so redirecting that one address is enough. Its
    // replacement has a mesh and no skeleton to link to.
    UseFaultyModels({{"Costumes/Skin/Body/female_socks_flat.model", R"({"Children":[{"Name":"Body","SkinnedMesh":{}}]})"}});
    auto& dressup = Outfit();
    auto ending = Reload(dressup);
    ASSERT_EQ(ending->outcome, "faulted");
    EXPECT_TRUE(ending->FailedWith<lang::NullReferenceException>());
    // A failed reload does not remove the body it has already made.
    EXPECT_EQ(Live(dressup.transform()).size(), 1u) << "instantiated, not linked";
}

TEST_F(DressupReloadTest, CancellationAndOverlappingReloads) {
    auto& dressup = Outfit();
    dressup.TopsParts = Blouse();
    task::CancellationTokenSource source;
    auto canceled = Start(dressup, source.Token());
    // Canceled before any frame runs. The loads are not cut short, which is why the template is on
    // the part afterwards although no model was made.
    source.Cancel();
    RunFrames(10);
    EXPECT_EQ(canceled->outcome, "canceled") << "checked once the loads are in";
    EXPECT_TRUE(Live(dressup.transform()).empty());
    EXPECT_NE(dressup.TopsParts->MeshTemplate(), nullptr) << "what loaded stays on the part";

    // A new part has nothing loaded, so the first of the two reloads below really has to wait.
    dressup.TopsParts = Blouse();
    // A turned outfit, to show that a reload puts the rotation back to identity.
    dressup.transform().SetEulerAngles({0, 40, 0});
    auto first = Start(dressup);
    // Changed between the two starts: the angled body at the end can come from the second reload
    // alone.
    dressup.ShoesParts = Pumps();
    auto second = Start(dressup);
    RunFrames(10);
    EXPECT_EQ(first->outcome, "canceled") << "a later reload replaces an earlier one";
    EXPECT_EQ(second->outcome, "done");
    EXPECT_EQ(Names(Live(dressup.transform())), std::vector<std::string>{"female_socks_angled.model(Clone)"})
        << "one model, of the latest outfit";
    EXPECT_EQ(dressup.transform().rotation(), engine::Quaternion::identity());
}

// A character of another world names a model this build does not ship: a warning for each part
// asked for, none of the catalogue's error lines, and the reload ends with the missing model.
TEST_F(DressupReloadTest, AModelTheBuildDoesNotShipIsAWarningPerPart) {
    auto& dressup = Outfit("Chara_Nobody");
    // The lines counted below must come from this reload.
    ClearLog();
    auto ending = Reload(dressup);
    EXPECT_TRUE(ending->FailedWith<lang::NullReferenceException>()) << ending->outcome;
    std::vector<std::string> warned;
    for (const auto& line : LogTexts(engine::LogType::Warning))
        if (line.find("has no sample content: Chara_Nobody") != std::string::npos) warned.push_back(line);
    EXPECT_EQ(warned.size(), 2u) << "the face and the hair";
    // Other errors may be logged; those that name the model may not.
    for (const auto& line : LogTexts(engine::LogType::Error)) EXPECT_EQ(line.find("Chara_Nobody"), std::string::npos) << line;
}

// The engine ends while the outfit's loads are out (a play that stops on home's arrival): the
// waiting frames, and the parts and watchers they hold, go with the frame loop and the catalogue.
TEST_F(DressupReloadTest, AnEngineEndingMidLoadFreesTheWaitingFrames) {
    auto& dressup = Outfit();
    dressup.TopsParts = Blouse();
    dressup.ShoesParts = Sneakers();
    // Weak pointers, so that the test itself keeps nothing alive and expiry shows that the outfit
    // and the waiting frames have let go.
    const std::weak_ptr<DressupAssets> tops = dressup.TopsParts;
    const std::weak_ptr<DressupAssets> shoes = dressup.ShoesParts;
    // The shared pointer Start returns dies with this statement, which leaves the watching frame
    // as the one owner of the Ending.
    std::weak_ptr<Ending> ending = Start(dressup);
    // One frame is too few for the loads to finish, and the two checks below make sure of that
    // before the engine is ended.
    RunFrames(1);
    ASSERT_GT(Loads(), 0) << "the loads are out";
    ASSERT_FALSE(ending.expired());
    EXPECT_EQ(ending.lock()->outcome, "running");
    // The same order as in TearDown. The outfit goes with the engine, so dressup must not be used
    // after ShutDown.
    catalog_.reset();
    ShutDown();
    EXPECT_TRUE(ending.expired()) << "the watching frame is freed";
    EXPECT_TRUE(shoes.expired()) << "the loading frames are freed";
    EXPECT_TRUE(tops.expired());
}

TEST_F(DressupReloadTest, TwoOutfitsSharingAModelKeepTheirOwnMaterials) {
    auto& home = Outfit();
    // Another character with the same blouse model in another material, loaded through a part of
    // its own.
    auto& dressing = Outfit("Chara_Hiyori");
    home.TopsParts = Blouse();
    dressing.TopsParts = std::make_shared<DressupAssets>(9, "Costumes/Tops/Blouse.model", "Costumes/Tops/Blouse_Blue.asset");
    ASSERT_EQ(Reload(home)->outcome, "done");
    ASSERT_EQ(Reload(dressing)->outcome, "done");
    EXPECT_EQ(home.TopsParts->MeshTemplate(), dressing.TopsParts->MeshTemplate()) << "one template per address";
    EXPECT_EQ(MaterialNames(*PartOf(home, "Blouse.model")), std::vector<std::string>{"Blouse_White"});
    EXPECT_EQ(MaterialNames(*PartOf(dressing, "Blouse.model")), std::vector<std::string>{"Blouse_Blue"});
    // A fresh copy still wears the default material, so the reloads dressed their instances and
    // did not write into the shared template.
    auto& fresh = engine::Instantiate(*home.TopsParts->MeshTemplate());
    EXPECT_EQ(MaterialNames(fresh), std::vector<std::string>{"Blouse_Default"}) << "the template as supplied";
}

}  // namespace
}  // namespace Selvora::Scripts::Dressup
