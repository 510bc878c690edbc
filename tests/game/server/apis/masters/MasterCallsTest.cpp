/*
 * Tests the master download: its form, the reading of the sample master, and what becomes of the
 * held master when a later answer is bad. The tests about bad answers first download and store a
 * good master in the shared MasterDataManager, then send the faulty answer and look up the same
 * data again.
 */
#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/masters/Master.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Masters = Net::Apis::Masters;
using Selvora::Scripts::Utility::NuvelaData;

using MasterCallsTest = StandinCallTest;

// The version is taken from the application at the time of the call, so each request is built
// afresh.
Masters::DownloadRequest Download() {
    Masters::DownloadRequest request;
    request.Version = engine::Application::Current().version();
    return request;
}

// The form is spelled out in full, without WithIdentity, because user id, uid and token must not
// appear in it.
TEST_F(MasterCallsTest, TheDownloadPostsTwoFieldsAndNoIdentity) {
    ExpectForms({{"master download",
                  [] { return std::make_unique<Masters::DownloadRequest>(Download()); },
                  "api/masters/download",
                  {{"version", "$version"}, {"model", "All"}}}});
}

TEST_F(MasterCallsTest, TheSampleMasterIsReadWholeAndTheDownloadIsIndicated) {
    const auto master = ExpectReadWhole<Net::Response::MasterResponse>(
        [&] { return Provided().Master().DownloadAsObservable(Download()); });
    ASSERT_TRUE(master && master->MasterData());
    ExpectIndicated("api/masters/download", Provided().Master().DownloadAsObservable(Download()), true);
}

TEST_F(MasterCallsTest, MalformedAnswersEndSilentlyAndKeepTheHeldTables) {
    auto& manager = NuvelaData::MasterDataManager();
    auto store = [&manager](const Net::Response::MasterResponse& answer) {
        manager.SetMaster(answer.MasterData());
    };
    const auto first = ExpectReadWhole<Net::Response::MasterResponse>(
        [&] { return Provided().Master().DownloadAsObservable(Download()); });
    ASSERT_TRUE(first);
    store(*first);
    // One character and one item stand for the whole master: both lookups give null if their
    // tables are gone.
    auto held = [] {
        return NuvelaData::MasterCharacterData(1) != nullptr && NuvelaData::MasterItemData(22) != nullptr;
    };
    // A table of the wrong type is the master record's own rule (its tests): here the bodies only.
    ExpectMalformedEndsSilently<Net::Response::MasterResponse>(
        "api/masters/download", [&] { return Provided().Master().DownloadAsObservable(Download()); }, "",
        store, held);
}

// A master whose table is of the wrong kind is refused whole: the held master stays, the call ends
// as an unreadable answer (no repeat, no dialog) and the refusal is logged.
TEST_F(MasterCallsTest, AMasterWithATableOfTheWrongKindIsRefusedWhole) {
    auto& manager = NuvelaData::MasterDataManager();
    const auto first = ExpectReadWhole<Net::Response::MasterResponse>(
        [&] { return Provided().Master().DownloadAsObservable(Download()); });
    ASSERT_TRUE(first);
    manager.SetMaster(first->MasterData());
    // Kept for the comparison after the refused download, which shows that the manager's data was
    // not replaced.
    const auto held = manager.Data();
    // The fault must be scripted after the good download, or that first download would meet it.
    Server().Script("api/masters/download", {{qx::standin::Fault::Kind::WrongTypeAtKey, "Characters", {}}});
    // This empties the client's log but not the record of calls, so LogAt below still counts the
    // first download: 1 good + 1 refused = 2. A repeat would make it 3.
    ClearLog();
    // Counts how often an answer reaches the subscriber; a refused answer must not get as far as
    // SetMaster.
    int stored = 0;
    const auto got = Piped<Net::Response::MasterResponse>(Provided().Master().DownloadAsObservable(Download()),
                                                          [&](const Net::Response::MasterResponse& answer) {
                                                              ++stored;
                                                              manager.SetMaster(answer.MasterData());
                                                          });
    EXPECT_TRUE(got.values.empty());
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(manager.Data(), held);
    EXPECT_NE(NuvelaData::MasterCharacterData(1), nullptr);
    EXPECT_EQ(Screens(Confirm), 0);
    EXPECT_EQ(LogAt("api/masters/download").size(), 2u) << "the first download and one refused one";
    EXPECT_TRUE(LogContains("Master table Characters is not a list"));
    EXPECT_TRUE(LogContains("the answer could not be read"));
}

}  // namespace
}  // namespace qx::testing
