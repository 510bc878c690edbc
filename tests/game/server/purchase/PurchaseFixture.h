/*
 * Common ground for the purchase tests: a recorder that turns the events of a purchase stream into
 * one comparable text, and a fixture template that prepares store, master data, manager and
 * router. The store and the router's hold on it are process-wide, so both are reset before and
 * after each test. A test calls MakeManager first, then Initialize, and buys through the router it
 * gets back. The base class brings the engine, the frames and the log, which lets the same fixture
 * run over different transports.
 */
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/purchase/BuyFailureException.h"
#include "game/server/purchase/Purchase.h"
#include "game/server/purchase/PurchaseFailureResultException.h"
#include "game/server/purchase/remote/RemotePurchaseHook.h"
#include "game/server/purchase/remote/RemoteRouter.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/store/Store.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace qx::testing {

namespace Shop = DravoExtarnal::Purchase;

// What a purchase stream received, told as a short text: "product <id>", or the error's kind.
struct PurchaseSeen {
    // A list and not a single pointer, so that a second delivery shows up in Told instead of
    // overwriting the first.
    std::vector<store::ProductPtr> products;
    std::exception_ptr error;
    bool completed = false;

    // The callbacks hold this object's address, so it must neither move nor die while the stream
    // can still deliver.
    rx::Disposable Subscribe(const rx::Observable<store::ProductPtr>& stream) {
        return stream.Subscribe([this](const store::ProductPtr& product) { products.push_back(product); },
                                [this](std::exception_ptr e) { error = e; }, [this] { completed = true; });
    }
    bool Ended() const { return completed || error != nullptr; }
    // An error wins over products that came before it. A completion with no product, several
    // products or a null one gives "completion only"; exactly one product with the id "x" gives
    // "product x".
    std::string Told() const {
        if (!Ended()) return "nothing";
        if (!error) return products.size() == 1 && products[0] ? "product " + products[0]->id : "completion only";
        // Rethrowing is the way to get at the type behind an exception_ptr. The two purchase
        // exceptions are matched first so that their reason is told by name; others are told by
        // their message.
        try {
            std::rethrow_exception(error);
        } catch (const Shop::PurchaseFailureResultException& e) {
            return "PurchaseFailureResult " + Shop::PurchaseFailureResultException::ReasonName(e.Reason());
        } catch (const Shop::BuyFailureException& e) {
            return "BuyFailure " + Dravo::EnumName(e.Reason());
        } catch (const std::exception& e) {
            return std::string("error: ") + e.what();
        }
    }
};

// The purchase manager on a fresh engine of the given platform, the dialog templates, the data
// manager with a master set, and the process-wide store reset (its controller forgotten).
// The hook template's settings are the sample content's defaults unless a test changes
// `Settings` before MakeManager().
template <class Base>
class PurchaseFixture : public Base {
protected:
    void SetUp() override {
        // The engine has to exist first: the platform is read from it and the hook template goes
        // into its resources.
        Base::SetUp();
        store::Store::Reset();
        Shop::Remote::RemoteRouter::ForgetStore();
        // Follows the reset, so that the platform lands on the store this test will use.
        store::Store::Instance().SetPlatform(engine::Application::Current().platform());
        Selvora::VxModule::Database::DatabaseComponentHook::RegisterTemplate(this->GetEngine().Resources());
    }
    void TearDown() override {
        Base::TearDown();
        // Some tests leave a purchase pending on purpose; the reset keeps it away from the next
        // test.
        store::Store::Reset();
        Shop::Remote::RemoteRouter::ForgetStore();
    }

    void MakeManager() {
        // The lambda captures this copy, so the template does not depend on the fixture's member
        // when a hook is built.
        const Shop::PurchaseSettings settings = Settings;
        this->RegisterTemplate("Hook/Purchase/RemotePurchase", [settings](engine::GameObject& root) {
            auto* hook = root.AddComponent<Shop::Remote::RemotePurchaseHook>();
            hook->_developerPayloadForAndroid = "payload-setting";
            hook->Settings = settings;
        });
        manager_ = &Dravo::Di::DiExtends::GetManager<Shop::Purchase>(*this);
    }
    // Valid only after MakeManager, as the pointer is null until then.
    Shop::Purchase& Manager() { return *manager_; }

    // Replaces the whole master set, which also lets a test withdraw a pack while a purchase is
    // under way.
    static void SetMaster(const std::string& json) {
        Selvora::Scripts::Utility::NuvelaData::MasterDataManager().SetMaster(
            std::make_shared<const Selvora::VxModule::Database::MasterData>(Dravo::Json::JsonNode::Parse(json)));
    }
    // Packs 1 and 2, "club.dia.pack01" and "club.dia.pack02", in this order.
    static std::string TwoPacks(bool secondToo = true) {
        // With secondToo false only pack 1 is left, so a receipt for pack 2 no longer finds a
        // master row.
        std::string dias = R"({"ID":1,"Toll":60,"Free":6,"Price":120,"Identifier":"club.dia.pack01","Special":-1})";
        if (secondToo) dias += R"(,{"ID":2,"Toll":300,"Free":30,"Price":600,"Identifier":"club.dia.pack02","Special":-1})";
        return R"({"Dias":[)" + dias + "]}";
    }
    static void StoreIdentity(int id, const std::string& uid, const std::string& token) {
        engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::UserId, id);
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserUid, uid);
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserToken, token);
    }
    // The store's id of a master identifier on this platform.
    std::string StoreId(const std::string& identifier) const { return Settings.StoreProductId(identifier); }

    // Subscribes the initialisation and runs frames until it has delivered the router.
    std::shared_ptr<Shop::IRouter> Initialize() {
        std::shared_ptr<Shop::IRouter> router;
        std::exception_ptr failure;
        auto subscription = Manager().InitializeAsObservable().Subscribe(
            [&](const std::shared_ptr<Shop::IRouter>& r) { router = r; }, [&](std::exception_ptr e) { failure = e; });
        // Ends at the first of a router, an error or five frames. The check below does not stop
        // the test and the result may be null, so callers assert on it.
        for (int i = 0; i < 5 && !router && !failure; ++i) this->RunFrames(1);
        EXPECT_NE(router, nullptr) << "the store did not initialise";
        return router;
    }
    // Nothing in the log carries the receipt's own parts.
    void ExpectNoReceiptLogged() {
        for (const auto& line : this->LogLines()) {
            for (const char* part : {"purchase-token-", "signature-", "app-receipt-", "simulated-", "orderId"}) {
                EXPECT_EQ(line.Text.find(part), std::string::npos) << "a receipt reached the log: " << line.Text;
            }
        }
    }

    // StoreId reads this member while the hook holds a copy, so a change after MakeManager could
    // make the two disagree on product ids.
    Shop::PurchaseSettings Settings;

private:
    Shop::Purchase* manager_ = nullptr;
};

}  // namespace qx::testing
