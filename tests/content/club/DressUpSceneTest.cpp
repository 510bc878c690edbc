/*
 * Drives the dress-up screen through its toggles and buttons against a scripted HTTP client, then
 * compares the rows listed, the model built and the outfit kept in PlayerPrefs. A test enters with
 * an outfit stored under Coordinate_1 or with a default answer queued, picks a tab, taps a row,
 * lets frames pass until the answer has arrived, and may press Done to store the result. An answer
 * has to be queued before the step that makes the call. Costume ids tie the parts together: those
 * in the rows and answers are compared with the ids read back from the model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/club/Characters.h"
#include "game/club/dressup/DressUpScene.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/kit/dressup/Dressup.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
using Selvora::Scripts::Settings::PrefKey;
using Ids = std::vector<std::int32_t>;

// The extra text is spliced in after the Result object, so it must be empty or begin with a comma.
// Envelope("Success") gives {"Result":{"Status":"Success","Message":"m","Code":""}}.
std::string Envelope(const std::string& status, const std::string& extra = "") {
    return R"({"Result":{"Status":")" + status + R"(","Message":"m","Code":""})" + extra + "}";
}
// Begins with a comma because it is passed as the extra part of an Envelope. It must stay above
// the answers below: Dress reads it while they are being initialised, and constants in one source
// file are initialised in the order they are written.
const std::string UserJson =
    R"(,"User":{"ID":1,"Uid":"uid","Name":"P","CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"TicketConsumptionTime":"","PuzzleNum":0,"PuzzleConsumptionTime":"","OnetimeToken":"next","TutorialFlg":99})";
// A costume answer: category, costume id and model key relative to the models' folder.
struct Piece {
    // Used as the JSON key of the piece, so two pieces of one answer need different categories.
    std::string category;
    int id;
    std::string mesh;
};
// Joins the pieces with commas, adding one only once some text is there, so an empty list gives
// "Costumes":{} and stays valid JSON.
std::string Dress(const std::vector<Piece>& pieces) {
    std::string costumes;
    for (const auto& p : pieces)
        costumes += std::string(costumes.empty() ? "" : ",") + "\"" + p.category + R"(":{"AvatarID":)" +
                    std::to_string(p.id) + R"(,"MeshPath":")" + p.mesh + R"(","MaterialPaths":[]})";
    return Envelope("Success", UserJson + R"(,"Costumes":{)" + costumes + "}");
}
// The dress and the pumps share id 501, which is why wearing the set reads back as 501 for tops, 0
// for bottoms and 501 for shoes.
const std::string SetAnswer =
    Dress({{"Tops/Set", 501, "Costumes/Set/Dress.model"}, {"Shoes/Set", 501, "Costumes/Shoes/Pumps.model"}});
const std::string TopsAnswer = Dress({{"Tops/Mesh", 502, "Costumes/Tops/Blouse.model"}});
const std::string BottomsAnswer = Dress({{"Bottoms/Mesh", 503, "Costumes/Bottoms/Skirt.model"}});
const std::string ShoesAnswer = Dress({{"Shoes/Mesh", 504, "Costumes/Shoes/Sneakers.model"}});
// Has no shoes, so a model dressed from it reads back as 384, 384, 0. Costume 384 is not among the
// owned ones.
const std::string DefaultAnswer = Dress({{"Tops/Mesh", 384, "Avatar/384/Tops"}, {"Bottoms/Mesh", 384, "Avatar/384/Bottoms"}});

// Aoi's stored outfit: the set 501 (a dress and pumps), worn as a set.
const std::string StoredSet =
    R"({"HairParts":{"avatarID":0,"meshKey":"Hairs/Chara_Aoi","materialKeys":[]},"FaceParts":{"avatarID":0,"meshKey":"Faces/Chara_Aoi","materialKeys":[]},)"
    R"("BodyParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"TopsParts":{"avatarID":501,"meshKey":"Costumes/Set/Dress.model","materialKeys":[]},)"
    R"("BottomsParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"ShoesParts":{"avatarID":501,"meshKey":"Costumes/Shoes/Pumps.model","materialKeys":[]},)"
    R"("AccessoryParts":[],"PrefabName":"Chara_Aoi","IsSetType":true})";
// Aoi's stored outfit of pieces: tops 502 and bottoms 503.
const std::string StoredPieces =
    R"({"HairParts":{"avatarID":0,"meshKey":"Hairs/Chara_Aoi","materialKeys":[]},"FaceParts":{"avatarID":0,"meshKey":"Faces/Chara_Aoi","materialKeys":[]},)"
    R"("BodyParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"TopsParts":{"avatarID":502,"meshKey":"Costumes/Tops/Blouse.model","materialKeys":[]},)"
    R"("BottomsParts":{"avatarID":503,"meshKey":"Costumes/Bottoms/Skirt.model","materialKeys":[]},"ShoesParts":{"avatarID":0,"meshKey":"","materialKeys":[]},)"
    R"("AccessoryParts":[],"PrefabName":"Chara_Aoi","IsSetType":false})";
// Wears tops alone, so the model built from it has four instances: body, hair, face and blouse.
const std::string StoredHiyori =
    R"({"HairParts":{"avatarID":0,"meshKey":"Hairs/Chara_Hiyori","materialKeys":[]},"FaceParts":{"avatarID":0,"meshKey":"Faces/Chara_Hiyori","materialKeys":[]},)"
    R"("BodyParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"TopsParts":{"avatarID":502,"meshKey":"Costumes/Tops/Blouse.model","materialKeys":[]},)"
    R"("BottomsParts":{"avatarID":0,"meshKey":"","materialKeys":[]},"ShoesParts":{"avatarID":0,"meshKey":"","materialKeys":[]},)"
    R"("AccessoryParts":[],"PrefabName":"Chara_Hiyori","IsSetType":false})";

// The values index the array of toggle paths in Choose, so the order here and there must match.
enum Tab { SetTab, TopsTab, BottomsTab, ShoesTab, AccessoryTab };

// The dress-up screen on the sample models with a scripted server. Aoi (1, the favourite) and
// Hiyori (2); Aoi owns, in this order: sets 501 and 510, tops 502, bottoms 503, shoes 504, an
// accessory 505, a skin 506, an other 507, Hiyori's tops 508 and 999, which has no master record.
class DressUpSceneTest : public Content::Shell::ChromeFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        RegisterCharacters(engine);
    }
    void SetUp() override {
        ChromeFixture::SetUp();
        catalog_.emplace();
        engine::PlayerPrefs::SetInt(PrefKey::UserId, 1);
        engine::PlayerPrefs::SetString(PrefKey::UserToken, "token");
        std::vector<std::string> avatars;
        // Pairs of costume id and AvatarType. The tabs are tested against these types: 1 for sets,
        // 2 tops, 3 bottoms, 4 shoes, and 5 to 7 together under accessories.
        const std::vector<std::pair<int, int>> types{{501, 1}, {510, 1}, {502, 2}, {503, 3}, {504, 4},
                                                     {505, 5}, {506, 6}, {507, 7}};
        for (const auto& [id, type] : types)
            avatars.push_back(R"({"ID":)" + std::to_string(id) + R"(,"AvatarType":)" + std::to_string(type) +
                              R"(,"CharacterList":"1,2","ImageID":"a","Dia":0,"ShopFlg":0})");
        // Listed for character 2 alone, unlike the others with "1,2", so Aoi's tops tab has
        // something of the right type to leave out.
        avatars.push_back(R"({"ID":508,"AvatarType":2,"CharacterList":"2","ImageID":"a","Dia":0,"ShopFlg":0})");
        SetMaster({{"Characters",
                    {R"({"ID":1,"Name":"Aoi","Spell":"Aoi","PrefabName":"Chara_Aoi"})",
                     R"({"ID":2,"Name":"Hiyori","Spell":"Hiyori","PrefabName":"Chara_Hiyori"})"}},
                   {"Avatars", avatars}});
        std::string owned;
        // The order matters: the tabs are expected to list costumes in the order of these records.
        // ID and AvatarID get the same number.
        for (int id : {501, 510, 502, 503, 504, 505, 506, 507, 508, 999})
            owned += std::string(owned.empty() ? "" : ",") + R"({"ID":)" + std::to_string(id) + R"(,"UserID":1,"AvatarID":)" +
                     std::to_string(id) + R"(,"Value":1})";
        User().SetUserProssessionAvatarData(std::make_shared<const Db::Users::UserProssessionAvatarData>(
            Parse(R"({"UserProssessionAvatars":[)" + owned + "]}")));
    }
    // The catalog is released after the base has torn down, so whatever the base destroys can
    // still refer to it.
    void TearDown() override {
        ChromeFixture::TearDown();
        catalog_.reset();
    }

    // Enters with Aoi's stored outfit, or none: then the default costume is asked for.
    void Enter(const std::optional<std::string>& stored) {
        // The number in the key is the character's ID; Hiyori's outfit goes under Coordinate_2.
        // Without a stored outfit the entry itself makes a call, so its answer is queued before
        // the move.
        if (stored) engine::PlayerPrefs::SetString("Coordinate_1", *stored);
        else Reply(DefaultAnswer);
        // A failed ASSERT leaves this helper but not the test that called it, so later checks may
        // fail as a consequence of this one.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_DressUp));
        RunFrames(30);
    }
    // The frames argument delays the answer: with 1 it arrives almost at once, with 60 a test can
    // act while the call is still open.
    void Reply(const std::string& body, int frames = 1) {
        server_.Client().Enqueue(http::ScriptedReply::Answer(body, 200, frames));
    }
    // Looks the scene up afresh and dereferences it unchecked, so it may be used only while the
    // dress-up scene is loaded. Model and Find have the same condition for their objects.
    static Selvora::Scripts::Scene::DressUpScene& Screen() {
        return *engine::GameObject::Find("DressUpScene")->GetComponent<Selvora::Scripts::Scene::DressUpScene>();
    }
    static Selvora::Scripts::Dressup::Dressup& Model() {
        return *engine::GameObject::Find("Dressup")->GetComponent<Selvora::Scripts::Dressup::Dressup>();
    }
    static engine::Transform& Find(const char* path) {
        return *engine::GameObject::Find("DressUpScene")->transform().Find(path);
    }
    // Switches the tab through its toggle, then gives the screen two frames to replace the rows
    // before they are read.
    void Choose(Tab tab) {
        static const char* names[] = {"Tabs/SetTab", "Tabs/TopsTab", "Tabs/BottomsTab", "Tabs/ShoesTab",
                                      "Tabs/AccessoryTab"};
        Find(names[tab]).GetComponent<ui::Toggle>()->SetIsOn(true);
        RunFrames(2);
    }
    // Follows the child order, which is the order on screen. Rows waiting for destruction are
    // skipped, because a rebuilt list can still hold the old ones beside the new until the
    // destruction is carried out.
    static std::vector<Selvora::Scripts::Ui::ShopDressListRow*> Rows() {
        std::vector<Selvora::Scripts::Ui::ShopDressListRow*> rows;
        auto& contents = Find("Contents");
        for (std::int32_t i = 0; i < contents.childCount(); ++i) {
            auto& child = contents.GetChild(i).gameObject();
            if (!child.isDestroyPending()) rows.push_back(child.GetComponent<Selvora::Scripts::Ui::ShopDressListRow>());
        }
        return rows;
    }
    static Ids Listed() {
        Ids ids;
        for (auto* row : Rows()) ids.push_back(row->ValueProperty.Value()->ID());
        return ids;
    }
    static Ids Marked() {
        Ids ids;
        for (auto* row : Rows())
            if (row->IsSelectedProperty.Value()) ids.push_back(row->ValueProperty.Value()->ID());
        return ids;
    }
    // Taps the row of that costume with its answer scripted, and lets the answer arrive.
    void Tap(Tab tab, int costume, const std::string& answer) {
        Choose(tab);
        // Queued before the click that uses it. If no row carries the costume, nothing is clicked
        // and this answer stays in the queue for whichever call comes next.
        Reply(answer);
        for (auto* row : Rows())
            if (row->ValueProperty.Value()->ID() == costume)
                row->transform().Find("SelectButton")->GetComponent<ui::Button>()->onClick().Invoke();
        RunFrames(30);
    }
    // Runs no frames: the tests read PlayerPrefs directly afterwards, so they also require that
    // Done stores within the click.
    static void Done() {
        Find("DoneButton").GetComponent<ui::Button>()->onClick().Invoke();
    }
    // Tops, bottoms and shoes of the outfit.
    static Ids Pieces() {
        // The first three entries are skipped. From 0, 0, 0, 502, 503, 0 the result is 502, 503,
        // 0. The list must hold at least six entries.
        const Ids all = Model().CostumeIDs();
        return Ids(all.begin() + 3, all.begin() + 6);
    }
    // The instances of the model under its body, the body first.
    static std::vector<std::string> Built() {
        std::vector<std::string> names;
        // With no body, or one about to be destroyed, the result is empty, so a size check fails
        // instead of counting a model that is going away.
        auto* body = Model().BodyRoot();
        if (body == nullptr || body->isDestroyPending()) return names;
        names.push_back(body->name());
        for (std::int32_t i = 0; i < body->transform().childCount(); ++i) {
            auto& child = body->transform().GetChild(i).gameObject();
            // Instantiated parts have names ending in "(Clone)"; other children of the body are
            // not counted.
            if (!child.isDestroyPending() && child.name().ends_with("(Clone)")) names.push_back(child.name());
        }
        return names;
    }
    // Counts the posts made since the test began, which lets a test prove that a step made no
    // call.
    std::size_t Posts() const { return server_.Client().Posts().size(); }

    qx::testing::ScriptedServer server_;
    // Optional so that its creation can wait for SetUp, after the base fixture has been set up.
    std::optional<assets::Catalog> catalog_;
};

TEST_F(DressUpSceneTest, EntryWithAStoredSetStagesTheSetListsTheCharactersSetsAndMarksTheWornOne) {
    Enter(StoredSet);
    EXPECT_EQ(Posts(), 0u) << "the stored outfit needs no call";
    ASSERT_NE(Screen().StagedAvatarType(), nullptr);
    EXPECT_EQ(Screen().StagedAvatarType()->Value(), Selvora::Scripts::Scene::DressUpScene::AvatarType::Set);
    EXPECT_EQ(Listed(), (Ids{501, 510}));
    EXPECT_EQ(Marked(), (Ids{501}));
    EXPECT_EQ(Pieces(), (Ids{501, 0, 501}));
    EXPECT_EQ(Built().size(), 5u) << "body, hair, face, the dress and the pumps";
    // Removes the stored outfit first, so that a Done which wrote anything would bring the key
    // back and be noticed.
    engine::PlayerPrefs::DeleteKey("Coordinate_1");
    Done();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coordinate_1")) << "Done waits for a costume tap";
}

// The default costume is stored during the entry itself, without Done. The sets tab is open
// although no set is worn, and no row is marked because 384 is not listed. The five instances are
// body, hair, face, tops and bottoms.
TEST_F(DressUpSceneTest, AFirstEntryWearsAndStoresTheDefaultCostume) {
    Enter(std::nullopt);
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(Pieces(), (Ids{384, 384, 0}));
    EXPECT_EQ(Built().size(), 5u);
    EXPECT_NE(engine::PlayerPrefs::GetString("Coordinate_1").find(R"("PrefabName":"Chara_Aoi")"), std::string::npos);
    EXPECT_EQ(Listed(), (Ids{501, 510}));
    EXPECT_EQ(Marked(), Ids{});
}

// The last two tabs show both sides of the type rule: accessories gather types 5, 6 and 7 in one
// list, while shoes take type 4 alone.
TEST_F(DressUpSceneTest, EachTabListsTheOwnedCostumesOfItsTypesInStoredOrder) {
    Enter(StoredSet);
    Choose(TopsTab);
    EXPECT_EQ(Listed(), (Ids{502})) << "Hiyori's tops and the record without master are left out";
    Choose(AccessoryTab);
    EXPECT_EQ(Listed(), (Ids{505, 506, 507}));
    Choose(ShoesTab);
    EXPECT_EQ(Listed(), (Ids{504}));
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters
// and digits.
struct ClearCase {
    const char* name;
    std::vector<std::pair<Tab, int>> taps;
    Ids pieces;  // tops, bottoms, shoes after the last answer
};

class DressUpClearTest : public DressUpSceneTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(DressUpClearTest, ASetIsWornAloneButForItsShoes) {
    // Starts from a stored outfit of pieces, staged as Others.
    Enter(StoredPieces);
    ASSERT_EQ(Pieces(), (Ids{502, 503, 0}));
    // Picks the server's answer by the costume tapped, so the pieces in the answer belong to that
    // costume. Any id other than 501, 502 and 503 gets the shoes.
    const auto answer = [](int costume) {
        switch (costume) {
            case 501: return SetAnswer;
            case 502: return TopsAnswer;
            case 503: return BottomsAnswer;
            default: return ShoesAnswer;
        }
    };
    // Tap waits for its answer, so the taps build on one another instead of overlapping.
    for (const auto& [tab, costume] : GetParam().taps) Tap(tab, costume, answer(costume));
    EXPECT_EQ(Pieces(), GetParam().pieces);
    // Body, hair and face make three, and each id other than 0 adds one instance. For 501, 0, 501
    // that is five, for 502, 0, 0 it is four. A part left over from the earlier outfit would raise
    // the count.
    EXPECT_EQ(Built().size(), 3u + static_cast<std::size_t>(std::count_if(
                                       GetParam().pieces.begin(), GetParam().pieces.end(),
                                       [](std::int32_t id) { return id != 0; })))
        << "the model shows the outfit and nothing of the earlier one";
}

// Shoes are the exception in both directions. Picked after set 501 they replace just its shoes,
// giving 501, 0, 504. Tops picked next clear the set together with those shoes, giving 502, 0, 0.
// Pieces on top of pieces simply add up.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DressUpClearTest,
    ::testing::Values(ClearCase{"PiecesAddUp", {{ShoesTab, 504}}, {502, 503, 504}},
                      ClearCase{"SetThenTopsClears", {{SetTab, 501}, {TopsTab, 502}}, {502, 0, 0}},
                      ClearCase{"SetThenShoesKeepsTheSet", {{SetTab, 501}, {ShoesTab, 504}}, {501, 0, 504}},
                      ClearCase{"SetShoesThenTopsClears", {{SetTab, 501}, {ShoesTab, 504}, {TopsTab, 502}}, {502, 0, 0}},
                      ClearCase{"PiecesThenSetClears", {{SetTab, 501}}, {501, 0, 501}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DoneCase {
    const char* name;
    // The tab the costume is tapped in and the tab open when Done is pressed. They differ in the
    // last case, which shows that the flag follows the second.
    Tab picked, chosenAtDone;
    int costume;
    bool isSet;
};

class DressUpDoneTest : public DressUpSceneTest, public ::testing::WithParamInterface<DoneCase> {};

// The stored text is searched for fragments instead of being compared whole. In the last case the
// dress 501 is worn, yet IsSetType is false because the tops tab is open at Done.
TEST_P(DressUpDoneTest, DoneStoresTheOutfitWithTheSetFlagOfTheTabChosen) {
    const DoneCase& c = GetParam();
    Enter(StoredSet);
    Tap(c.picked, c.costume, c.costume == 501 ? SetAnswer : TopsAnswer);
    Choose(c.chosenAtDone);
    Done();
    const std::string stored = engine::PlayerPrefs::GetString("Coordinate_1");
    EXPECT_NE(stored.find(std::string(R"("IsSetType":)") + (c.isSet ? "true" : "false")), std::string::npos) << stored;
    // The fragment runs on to the next key, so 501 cannot match the start of a longer id.
    EXPECT_NE(stored.find(R"("avatarID":)" + std::to_string(c.costume) + R"(,"meshKey")"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("PrefabName":"Chara_Aoi")"), std::string::npos) << stored;
}

INSTANTIATE_TEST_SUITE_P(Tabs, DressUpDoneTest,
                         ::testing::Values(DoneCase{"SetTab", SetTab, SetTab, 501, true},
                                           DoneCase{"TopsTab", TopsTab, TopsTab, 502, false},
                                           DoneCase{"SetPickedTopsTabChosen", SetTab, TopsTab, 501, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressUpSceneTest, DoneAfterACostumeCallLeftUnansweredKeepsTheStoredOutfit) {
    Enter(StoredSet);
    // Tops after the set clears the outfit at the tap; no answer puts a model name back.
    Choose(TopsTab);
    // This call stays open for the rest of the test, which holds the screen in the state between
    // the tap and its answer.
    server_.Client().Enqueue(http::ScriptedReply::Hang());
    Rows()[0]->transform().Find("SelectButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(30);
    ASSERT_FALSE(Model().ModelName.has_value());
    Done();
    // Compares the whole text, so the outfit cleared by the tap must not have reached storage in
    // part either.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Coordinate_1"), StoredSet);
    // The lineup is not rebuilt before an answer: its rows no longer react.
    const std::size_t posts = Posts();
    // One row is still listed, so the second click does reach a row and the unchanged count of
    // posts means something.
    ASSERT_EQ(Listed(), (Ids{502}));
    Rows()[0]->transform().Find("SelectButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(10);
    EXPECT_EQ(Posts(), posts);
}

// The answer for the first character arrives after the second has been picked and must not dress
// the second one's model.
TEST_F(DressUpSceneTest, ASecondPickWhileTheFirstCharactersCostumesAreAwaitedLeavesTheSecondsModel) {
    engine::PlayerPrefs::SetString("Coordinate_2", StoredHiyori);
    Reply(DefaultAnswer, 60);  // Aoi has no stored outfit: the default costume arrives late
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_DressUp));
    RunFrames(3);
    auto& rows = Find("Characters/Rows");
    ASSERT_EQ(rows.childCount(), 2);
    rows.GetChild(1).Find("CharacterButton")->GetComponent<ui::Button>()->onClick().Invoke();
    // Well beyond the 60 frames of the delayed answer, so it has had its chance to arrive and do
    // harm.
    RunFrames(120);
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(Screen().SelectedCharacter()->ID(), 2);
    EXPECT_EQ(Model().ModelName, std::optional<std::string>("Chara_Hiyori"));
    // The same name stands twice because hair and face come from Hairs/Chara_Hiyori and
    // Faces/Chara_Hiyori, which end in the same name.
    EXPECT_EQ(Built(), (std::vector<std::string>{"female_socks_flat.model(Clone)", "Chara_Hiyori(Clone)",
                                                 "Chara_Hiyori(Clone)", "Blouse.model(Clone)"}));
    EXPECT_EQ(Listed(), (Ids{501, 510}));
}

TEST_F(DressUpSceneTest, HomeShowsTheOutfitKeptByDone) {
    Enter(StoredSet);
    Tap(TopsTab, 502, TopsAnswer);
    Tap(BottomsTab, 503, BottomsAnswer);
    Done();
    engine::PlayerPrefs::SetInt(PrefKey::UrgeSelectedCharacterD, 1);
    // Taken before the move, so the day check of the home is the one post allowed on top of it.
    const std::size_t before = Posts();
    Reply(Envelope("Success", R"(,"LoginFlg":false,"Banners":[])"));  // the home's day check
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    RunFrames(60);
    EXPECT_EQ(Posts(), before + 1) << "home restores from storage without a costume call";
    // Tops 502 cleared the set and bottoms 503 were added to them. Model looks the object up by
    // name on each call, so here it reads the model present after the move.
    EXPECT_EQ(Model().CostumeIDs(), (Ids{0, 0, 0, 502, 503, 0}));
    EXPECT_EQ(Built().size(), 5u);
}

}  // namespace
}  // namespace Content::Club
