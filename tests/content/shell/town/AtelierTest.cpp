#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <optional>
#include <string>

#include "content/club/Club.h"
#include "content/shell/town/Town.h"
#include "framework/presentation/dialog/screens/ISpriteImage.h"
#include "game/club/atelier/AtelierScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/users/UserCharacterData.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Town {
namespace {

namespace Db = Selvora::VxModule::Database;
using Selvora::Scripts::Scene::AtelierScene;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

// The atelier against the stand-in, with the sample player's selected character and the costume
// its current story step releases.
class AtelierTest : public Content::Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        Register(engine);
    }
    void SetUp() override {
        StandinShellFixture::SetUp();
        // The sample catalogue, for the costume thumbnails.
        catalog_.emplace();
        // The selected character is looked up in the client's data, so its collection is handed
        // over first. A failed ASSERT here keeps the test body from running, so the tests may use
        // costume_ without checking it.
        Hand({"UserCharacters"});
        const auto character = NuvelaData::SelectedUserCharacterData();
        ASSERT_TRUE(character);
        costume_ = NuvelaExtensions::CurrentEpisodeAvatar(*character);
        ASSERT_TRUE(costume_);
    }
    void TearDown() override {
        StandinShellFixture::TearDown();
        // Released only after the base fixture has shut down, so the catalogue outlives every
        // scene that may use it.
        catalog_.reset();
    }
    // The world's collections, handed to the client as an answer would.
    void Hand(std::initializer_list<const char*> keys) {
        boost::json::object answer;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& data = world.Find(SampleId)->data;
            // A collection the world does not have is sent as an empty array, so the client's copy
            // is emptied and not left as it was.
            for (const char* key : keys) answer[key] = data.contains(key) ? data.at(key) : boost::json::array{};
        });
        // Writing the object out and parsing it again gives the form of JSON that the data classes
        // are built from.
        const auto root = Parse(boost::json::serialize(answer));
        auto& user = User();
        // Only collections named in keys are replaced. A further key would need its own branch
        // here, or it would be copied and then ignored.
        if (answer.contains("UserCharacters"))
            user.SetUserCharacterData(std::make_shared<const Db::Users::UserCharacterData>(root));
        if (answer.contains("UserItems")) user.SetUserItemData(std::make_shared<const Db::Users::UserItemData>(root));
        if (answer.contains("UserProssessionAvatars"))
            user.SetUserProssessionAvatarData(std::make_shared<const Db::Users::UserProssessionAvatarData>(root));
    }
    // The player's items: every material of the costume in the needed amount, or none; the
    // costume held or not.
    void Prepare(bool enough, bool held) {
        Server().WithWorld([&](qx::standin::World& world) {
            auto& data = world.Find(SampleId)->data;
            boost::json::array items;
            // Each amount is exactly what the costume needs, so making it once must bring every
            // count down to 0.
            if (enough)
                for (const auto& material : NuvelaExtensions::Materials(*costume_))
                    items.push_back({{"UserID", SampleId}, {"ItemID", material->ItemID()}, {"Value", material->Value()}});
            // Both collections are overwritten even when empty, so nothing remains from an earlier
            // case. The client sees the change only through the Hand call that follows.
            data["UserItems"] = std::move(items);
            boost::json::array owned;
            if (held) owned.push_back({{"UserID", SampleId}, {"AvatarID", costume_->AvatarID()}, {"Value", 1}});
            data["UserProssessionAvatars"] = std::move(owned);
        });
        Hand({"UserItems", "UserProssessionAvatars"});
    }
    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. The data
    // must be prepared before this call, as the scene reads it on arrival.
    AtelierScene& Arrive() {
        EXPECT_TRUE(MoveTo(S::Selvora_Scenes_Atelier));
        RunFrames(1);
        return *engine::FindObjectOfType<AtelierScene>();
    }
    static std::string Message(const AtelierScene& scene) {
        return scene.transform().Find("Message")->GetComponent<ui::RichText>()->text();
    }
    // Goes through the parent's transform, which also reaches an inactive child; the tests need
    // that to see that the detail is hidden.
    static engine::GameObject& Detail(const AtelierScene& scene) {
        return scene.transform().Find("AtelierDetail")->gameObject();
    }
    // The interface itself gives no access to the game object, so the screen is cast across to its
    // component side to pass over dialogs already being destroyed.
    static Dravo::URP::DIalog::ISpriteImage* ImageDialog() {
        for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::ISpriteImage>())
            if (!dynamic_cast<engine::Component*>(screen)->gameObject().isDestroyPending()) return screen;
        return nullptr;
    }

    Db::Held<Db::EpisodeAvatar> costume_;
    std::optional<assets::Catalog> catalog_;
};

TEST_F(AtelierTest, TheMessageFollowsTheCostumeAndTheMaterials) {
    struct Case {
        const char* name;
        bool enough, held;
        const char* message;
        bool detail;
    };
    // In the first case the materials are there as well, which shows that owning the costume takes
    // precedence. A shortage changes only the message, and the detail stays visible.
    const Case cases[] = {
        {"held", true, true, AtelierScene::NoContentsMessage, false},
        {"enough", true, false, AtelierScene::EnoughMessage, true},
        {"short", false, false, AtelierScene::ShortageMessage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back to Home each time means that the atelier is entered afresh and shows the data
        // of the current case.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        Prepare(c.enough, c.held);
        auto& scene = Arrive();
        EXPECT_EQ(Message(scene), c.message);
        EXPECT_EQ(Detail(scene).activeSelf(), c.detail);
    }
}

TEST_F(AtelierTest, AMadeCostumeShowsItsImageDialogThenNoCostume) {
    // With no materials, the loop over the used-up items below would have nothing to check.
    if (NuvelaExtensions::Materials(*costume_).empty()) GTEST_SKIP() << "the sample costume needs no materials";
    Prepare(true, false);
    auto& scene = Arrive();
    ASSERT_TRUE(Detail(scene).activeSelf());
    Detail(scene).transform().Find("btnDone")->GetComponent<ui::Button>()->onClick().Invoke();
    Until([] { return ImageDialog() != nullptr; });
    // The dialog is fetched again after these frames, so the pointer used below is not one from
    // before they ran.
    RunFrames(5);
    auto* dialog = ImageDialog();
    ASSERT_NE(dialog, nullptr);
    const auto avatar = NuvelaData::MasterAvatarData(costume_->AvatarID());
    ASSERT_TRUE(avatar);
    // The sample catalogue holds the thumbnail of the costume the sample player makes here.
    ASSERT_EQ(avatar->ImageID(), "avatar_006");
    const auto& thumbnail = dialog->Image()->texture();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->width(), 2);
    EXPECT_EQ(dialog->ImageText()->text(), avatar->Name().value_or(""));
    EXPECT_EQ(dialog->Body()->text(), Selvora::Scripts::Settings::TextLabelExtends::ReturnTextKey("AcquiredCostume"));
    // This is the same scene object as before the click, so the message and the detail must have
    // been refreshed in place, without entering again.
    EXPECT_EQ(Message(scene), AtelierScene::NoContentsMessage);
    EXPECT_FALSE(Detail(scene).activeSelf());
    EXPECT_TRUE(NuvelaData::UserProssessionAvatarData(costume_->AvatarID()));
    for (const auto& material : NuvelaExtensions::Materials(*costume_))
        EXPECT_EQ(HeldItems(material->ItemID()), 0) << material->ItemID();
    ASSERT_EQ(LogAt("api/avatars/creating").size(), 1u);
    // The request carries the ID of the release record, not the AvatarID by which ownership and
    // the master data are looked up. The field is expected last in the form.
    EXPECT_EQ(LogAt("api/avatars/creating")[0].form.back(),
              (std::pair<std::string, std::string>{"avatar_id", std::to_string(costume_->ID())}));
}

}  // namespace
}  // namespace Content::Town
