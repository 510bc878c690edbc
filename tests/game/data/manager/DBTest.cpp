/*
 * Checks that the database manager exists once, carries its two data holders and keeps both across
 * scene loads. The first test goes through the initialisers and a real boot; the second relies on
 * the template registered by the fixture, so that the first lookup makes the manager with its pair
 * already set.
 */
#include <gtest/gtest.h>

#include "framework/core/container/Container.h"
#include "game/data/manager/DB.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "platform/engine/InitializerPhase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::VxModule::Database {
namespace {

class DBTest : public Testing::DataTest {};

TEST_F(DBTest, BothInitialisersBindOneManagerWhoseHookPairsTheHolders) {
    // Both initialisers are added ahead of Boot, since their phase comes before the first scene is
    // loaded.
    GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &DatabaseComponentHook::Initialize);
    GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &DB::Initialize);
    RegisterScene("First");
    GetEngine().Boot("Scenes/First.scene");

    DB& db = Dravo::Di::Container::BindToManager<DB>();
    ASSERT_TRUE(db.Database().has_value());
    // The holders are the template's, under the manager, so they outlive every scene.
    MasterDataManager& master = db.Database()->Master();
    UserDataManager& user = db.Database()->User();
    EXPECT_EQ(master.gameObject().name(), "DatabaseHooker");
    EXPECT_EQ(&master.gameObject(), &user.gameObject());
    EXPECT_EQ(master.transform().parent(), &db.transform());
    EXPECT_EQ(db.gameObject().name(), "DB (QX)");

    LoadScene("First");
    // Addresses are compared, so a second manager or a fresh holder with equal contents would fail
    // here.
    EXPECT_EQ(&Dravo::Di::Container::BindToManager<DB>(), &db);
    EXPECT_EQ(&db.Database()->User(), &user);
}

TEST_F(DBTest, ThePairIsSetOnce) {
    DB& db = Dravo::Di::Container::BindToManager<DB>();
    UserDataManager* held = &db.Database()->User();
    engine::GameObject& other = engine::GameObject::Create("Other");
    // The rival pair is made of real holders on another object, so it is refused only because a
    // pair is already set.
    db.SetDatabase(
        DBComponent(*other.AddComponent<MasterDataManager>(), *other.AddComponent<UserDataManager>()));
    EXPECT_EQ(&db.Database()->User(), held);
    EXPECT_TRUE(LogContains("DB: the holders are paired already; the new pair is ignored"));
}

}  // namespace
}  // namespace Selvora::VxModule::Database
