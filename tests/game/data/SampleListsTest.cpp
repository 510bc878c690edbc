// The sample generator cannot see the client's lists; these hold its own to them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/manager/UserCollections.h"
#include "game/data/master/MasterData.h"
#include "tools/sample-data/SampleTables.h"

namespace Selvora::VxModule::Database {
namespace {

using Tools::SampleData::SampleTables;

TEST(SampleLists, TheGeneratorWritesTheMasterTablesInTheClientsOrder) {
    std::vector<std::string_view> client;
    // ForEachTable visits a default MasterData, so the keys and their order come from the client's
    // own type and need no loaded content.
    MasterData().ForEachTable(
        [&](std::string_view key, std::string_view, const auto&) { client.push_back(key); });
    const std::vector<std::string_view> generator(SampleTables::MasterTableKeys.begin(),
                                                  SampleTables::MasterTableKeys.end());
    // Vectors rather than sets are compared, so a moved, missing or repeated table fails as well
    // as an unknown one.
    EXPECT_EQ(generator, client);
}

TEST(SampleLists, TheGeneratorWritesEveryCollectionTheLoginStores) {
    std::set<std::string_view> held, login;
// Expanded once for each entry of the client's list. An entry with a LoginPlace of 0 counts as
// held but not as stored by the login.
#define QX_KEYS(Property, Type, List, LoginPlace) \
    held.insert(Type::RootKey);                   \
    if (LoginPlace > 0) login.insert(Type::RootKey);
    QX_USER_COLLECTIONS(QX_KEYS)
#undef QX_KEYS
    const std::set<std::string_view> written(SampleTables::PlayerCollectionKeys.begin(),
                                             SampleTables::PlayerCollectionKeys.end());
    EXPECT_EQ(written.size(), SampleTables::PlayerCollectionKeys.size());  // no key twice
    // Together the two loops demand that login is a subset of written and written a subset of
    // held; a held collection outside the login may be written or left out.
    for (std::string_view key : written) EXPECT_TRUE(held.count(key)) << key << " is no held collection";
    for (std::string_view key : login) EXPECT_TRUE(written.count(key)) << key << " is not written";
}

}  // namespace
}  // namespace Selvora::VxModule::Database
