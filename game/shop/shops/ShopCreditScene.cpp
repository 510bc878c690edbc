/*
 * Takes the player from arrival to a finished dia purchase. Arrival asks for the age bracket,
 * BillingData turns its cap into the sum still allowed, and InitializePurchase makes the rows and
 * starts the store. ApplyPurchaseEvent then ties each row to its store product; a tap leads
 * through ShowYesNoDialog and a loading dialog to the router, and ends in OkDialogMessage or
 * FailedDialogMessage. The later steps share _userMonthlyPrice, the sum still allowed, which
 * decides the rows that can be bought, and _shopItems, the handles of those rows.
 */
#include "game/shop/shops/ShopCreditScene.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <exception>
#include <string_view>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/ILoading.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/purchase/IRouter.h"
#include "game/server/purchase/Purchase.h"
#include "game/shop/ShopNotice.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/shops/ShopAgeVerificationPanel.h"
#include "game/shop/shops/ShopCreditHistoriesPanel.h"
#include "game/shop/shops/ShopCreditListRow.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/CompositeFormat.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Shop {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Response = VxModule::Network::Response;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Se = Dravo::Audio::SourceType::SeEnum;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Router = std::shared_ptr<DravoExtarnal::Purchase::IRouter>;

// Looked up without a component, so the identifier conversions can use it without a scene.
DravoExtarnal::Purchase::Purchase& Purchases() {
    return Dravo::Di::DiExtends::GetManager<DravoExtarnal::Purchase::Purchase>(nullptr);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not matched again: "app" to "app.an" turns "app.p1" into "app.an.p1" and continues at position
// 6. An empty search text would match everywhere and never finish, hence the early return.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string DiaAmount(const Db::Dia& pack) { return "ダイヤ x" + PrimitiveExtensions::Numbers(pack.Total()); }

std::string Formatted(std::string_view key, const std::vector<std::string>& values) {
    const auto result = lang::CompositeFormat::Format(TextLabelExtends::ReturnTextKey(key), values);
    return result.Text;
}

// Opens a one-button message and forgets it: the subscription is detached, so it does not depend
// on the scene, and a failure to open is swallowed. Without a title the dialog keeps the one it
// has.
void Confirm(const std::string& message, const char* buttonKey, std::optional<std::string> title = std::nullopt) {
    auto dialog = Common::Ui::Dialog::Dialog::Confirm();
    if (title) dialog->Title.SetValue(*title);
    dialog->Message.SetValue(message);
    dialog->ButtonText.SetValue(TextLabelExtends::ReturnTextKey(buttonKey));
    dialog->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
}

// The loading dialog of one purchase: the purchase starts once it is open, and it closes when the
// purchase ends, however it ends.
class PurchaseLoading {
public:
    void Opened(const engine::Handle<Dravo::URP::DIalog::ILoading>& screen) { screen_ = screen; }
    void Close() {
        // The handle is emptied before the dialog is told to close, so a second call does nothing,
        // and neither does a call before Opened.
        auto* screen = screen_.Get();
        screen_ = {};
        if (screen != nullptr) screen->CloseAsObservable().Subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {}).Detach();
    }

private:
    engine::Handle<Dravo::URP::DIalog::ILoading> screen_;
};
}  // namespace

void ShopCreditScene::SetWidgets(const Widgets& w) {
    _btnActOnSettlement = w.BtnActOnSettlement;
    _btnSpecified = w.BtnSpecified;
    _btnHistories = w.BtnHistories;
    _contentsMenuParent = w.ContentsMenuParent;
    _termPanelTemplate = w.TermPanel;
    _shopCreditHistoriesPanelTemplate = w.ShopCreditHistoriesPanel;
    _shopAgeVerificationPanelTemplate = w.ShopAgeVerificationPanel;
    _listContent = w.ListContent;
    _shopItemTemplate = w.ShopItemTemplate;
}

// On Android the store's ids carry ".an" behind the base identifier: with base "app", "app.p1"
// becomes "app.an.p1". On other platforms both ids are the same.
std::string ShopCreditScene::GetStoreIdentifier(const std::string& masterIdentifier) {
    if (engine::Application::Current().platform() != engine::RuntimePlatform::Android) return masterIdentifier;
    const auto& settings = Purchases().Configuration().Settings;
    return ReplaceAll(masterIdentifier, settings.BaseIdentifier, settings.BaseIdentifier + ".an");
}

// The reverse of GetStoreIdentifier, needed before a master data lookup with an id that came from
// the store: "app.an.p1" becomes "app.p1". An id without the ".an" part passes through unchanged.
std::string ShopCreditScene::GetMasterIdentifier(const std::string& storeIdentifier) {
    if (engine::Application::Current().platform() != engine::RuntimePlatform::Android) return storeIdentifier;
    const auto& settings = Purchases().Configuration().Settings;
    return ReplaceAll(storeIdentifier, settings.BaseIdentifier + ".an", settings.BaseIdentifier);
}

void ShopCreditScene::OpenTermPanel(std::int32_t termType) {
    ShopScreens::OpenTermPanel(_termPanelTemplate, _contentsMenuParent.Get(),
                               static_cast<Utility::Nuvela::TermType>(termType));
}

void ShopCreditScene::Start() {
    auto legal = [this](const engine::Handle<ui::Button>& button, Utility::Nuvela::TermType type) {
        if (auto* b = button.Get())
            b->OnClickAsObservable()
                .Subscribe([this, type](const rx::Unit&) {
                    ShopScreens::PlaySe(Se::Ok);
                    // The term, history and age panels share this parent, so whatever is open
                    // there is removed first and panels do not stack.
                    ShopScreens::RemoveChildren(_contentsMenuParent);
                    OpenTermPanel(static_cast<std::int32_t>(type));
                })
                .AddTo(*this);
    };
    legal(_btnActOnSettlement, Utility::Nuvela::TermType::Shikin);
    legal(_btnSpecified, Utility::Nuvela::TermType::Tokusyou);
    if (auto* histories = _btnHistories.Get())
        histories->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Ok);
                ShopScreens::RemoveChildren(_contentsMenuParent);
                if (_shopCreditHistoriesPanelTemplate == nullptr || _contentsMenuParent.Get() == nullptr) return;
                auto& made = engine::Instantiate(*_shopCreditHistoriesPanelTemplate, _contentsMenuParent.Get());
                made.transform().SetLocalScale({1, 1, 1});
                // Only its close button remains.
                if (auto* panel = made.GetComponentInChildren<ShopCreditHistoriesPanel>(true)) {
                    panel->IsEnableEnter.SetValue(false);
                    panel->IsEnableEmpty.SetValue(false);
                }
            })
            .AddTo(*this);
    // Empties the list before any arrival can add rows to it.
    ShopScreens::RemoveChildren(_listContent);
    // The shop's own flow begins with the navigation event, not with Start, which only prepares
    // the buttons and the list.
    Dravo::Procedure::Scene::SceneFlow::SubscribeNavigated(
        *this, [this](const Dravo::Procedure::Scene::INavigationService::Argument&) { Arrival(); });
}

void ShopCreditScene::Arrival() {
    // With no packs to sell the visit ends at this notice: no age question is asked and the store
    // is not started.
    if (DravoExtarnal::Purchase::Purchase::ConsumableItems().empty()) {
        auto dialog = Common::Ui::Dialog::Dialog::Confirm();
        dialog->Title.SetValue(TextLabelExtends::ReturnTextKey("Notice"));
        dialog->Message.SetValue(Formatted("Message_ProductClosed", {}));
        dialog->ButtonText.SetValue(TextLabelExtends::ReturnTextKey("Ok"));
        dialog->OpenAsObservable()
            .Subscribe([](const engine::Handle<Dravo::URP::DIalog::IConfirm>& screen) {
                // The OK button can be reached only through the opened screen, so its sound is
                // attached here, and it is kept with that screen's disposables so that it ends
                // with the dialog.
                if (auto* opened = screen.Get())
                    if (auto* ok = opened->OkButton())
                        ok->OnClickAsObservable()
                            .Subscribe([](const rx::Unit&) { ShopScreens::PlaySe(Se::Ok); })
                            .AddTo(opened->Disposables());
            }, [](std::exception_ptr) {})
            .Detach();
        return;
    }
    if (_shopAgeVerificationPanelTemplate == nullptr || _contentsMenuParent.Get() == nullptr) return;
    auto& made = engine::Instantiate(*_shopAgeVerificationPanelTemplate, _contentsMenuParent.Get());
    made.transform().SetLocalScale({1, 1, 1});
    // The rest of the flow waits for this enter: closing the panel without it leaves the list
    // empty.
    if (auto* panel = made.GetComponentInChildren<ShopAgeVerificationPanel>(true))
        panel->OnEnterAsObservable()
            .Subscribe([this](std::int32_t selectedPrice) { BillingData(selectedPrice); })
            .AddTo(*this);
}

void ShopCreditScene::BillingData(std::int32_t selectedPrice) {
    const Apis::Users::BillingDataRequest request(Utility::Nuvela::RequestBase());
    auto& calls = Dravo::Di::DiExtends::GetManager<Apis::Api>(*this).Provided().User();
    // The cap less the monthly sum the server reports is what may still be spent: a cap of 5000
    // with 3200 reported leaves 1800.
    Utility::ScreenAnswer::Post<Response::UserBillingDataResponse>(
        *this, calls.BillingDataAsObservable(request),
        {.shown = [selectedPrice](ShopCreditScene& scene, const Response::UserBillingDataResponse& answer) {
            // 32-bit arithmetic that wraps rather than overflows.
            scene._userMonthlyPrice = static_cast<std::int32_t>(static_cast<std::uint32_t>(selectedPrice) -
                                                                static_cast<std::uint32_t>(answer.UserMonthlyPrice()));
            // Exactly 0 counts as reached, as does a negative rest. A selected price of 0, from a
            // panel with no toggle on, therefore ends in the notice as well when the server
            // reports 0 or more.
            if (scene._userMonthlyPrice > 0)
                scene.InitializePurchase();
            else
                ShowNoticeText(CapReached);
        }});
}

void ShopCreditScene::InitializePurchase() {
    auto packs = DravoExtarnal::Purchase::Purchase::ConsumableItems();
    // Smallest amount first; packs with equal totals keep the order they came in.
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) { return a->Total() < b->Total(); });
    auto* parent = _listContent.Get();
    for (const auto& pack : packs) {
        // Special -1 is listed every time, and 1 until this device holds the key that
        // OkDialogMessage writes after the purchase. Other values are not listed. Only the key's
        // presence counts, not its number.
        const bool listed = pack->Special() == -1 ||
                            (pack->Special() == 1 && !engine::PlayerPrefs::HasKey(std::string(PurchasedSpecialItems) +
                                                                                  pack->Identifier().value_or("")));
        if (!listed || parent == nullptr || _shopItemTemplate == nullptr) continue;
        auto& placed = engine::Instantiate(*_shopItemTemplate, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<ShopCreditListRow>(true);
        if (row == nullptr) continue;
        // Must be set before the store answers, because ApplyPurchaseEvent skips a row without its
        // pack.
        row->DiaCatalog.SetValueAndForceNotify(pack);
        _shopItems.emplace_back(row);
    }
    // The rows already stand in the list by now but stay disabled; the store's answer gives them
    // their price and enables the affordable ones.
    Purchases()
        .InitializeAsObservable()
        .Subscribe(
            [this](const Router& router) {
                for (const auto& held : _shopItems)
                    if (auto* row = held.Get()) ApplyPurchaseEvent(router, *row);
            },
            [this](std::exception_ptr) {
                // The rows stay visible after a failed start, but none can be tapped.
                for (const auto& held : _shopItems)
                    if (auto* row = held.Get()) row->EnableProperty.SetValue(false);
                Confirm(TextLabelExtends::ReturnTextKey("Message_PurchaseInitializeFailed"), "OK");
            })
        .AddTo(*this);
}

void ShopCreditScene::ApplyPurchaseEvent(const Router& router, ShopCreditListRow& row) {
    const auto& pack = row.DiaCatalog.Value();
    if (!pack) return;
    const std::string storeId = GetStoreIdentifier(pack->Identifier().value_or(""));
    // Setting the product makes the row draw its icon, name and price. The lookup uses the store's
    // form of the id, not the master one.
    row.Product.SetValueAndForceNotify(router->Products().WithID(storeId));
    // A price equal to the rest is still allowed: with 1800 left, a pack at 1800 can be bought and
    // one at 1801 cannot.
    row.EnableProperty.SetValue(_userMonthlyPrice >= pack->Price());
    row.OnClickAsObservable()
        .Subscribe([this, router, storeId, held = engine::Handle<ShopCreditListRow>(&row)](const rx::Unit&) {
            // The row is reached through a handle and its product read at the time of the tap, so
            // a row that is gone by then counts as having no product.
            auto* live = held.Get();
            const auto& product = live ? live->Product.Value() : nullptr;
            // A pack the store does not report cannot be confirmed or bought.
            if (!product) {
                engine::Debug::LogWarning("ShopCreditScene: the store reports no product " + storeId);
                FailedDialogMessage(storeId);
                return;
            }
            ShowYesNoDialog(router, product);
        })
        .AddTo(*this);
}

// Asks before buying, and on Yes opens the loading dialog and starts the purchase from its open
// callback. The router, product and pack ID are captured by value, because the answer comes long
// after this method has returned.
void ShopCreditScene::ShowYesNoDialog(const Router& router, const store::ProductPtr& product) {
    const auto pack = NuvelaData::MasterDiaItemData(GetMasterIdentifier(product->id));
    if (!pack) return;
    auto dialog = Common::Ui::Dialog::Dialog::YesNo();
    dialog->Title.SetValue(TextLabelExtends::ReturnTextKey("PurchaseConfirmation"));
    dialog->Message.SetValue(Formatted("BuyItem", {DiaAmount(*pack)}));
    // The split into paid and free amounts is shown only for packs that have a free part.
    if (pack->Free() != 0)
        dialog->Precautions.SetValue(Formatted("Message_Dia_Toll_Free", {PrimitiveExtensions::Numbers(pack->Toll()),
                                                                          PrimitiveExtensions::Numbers(pack->Free())}));
    dialog->OkButtonText.SetValue(TextLabelExtends::ReturnTextKey("Yes"));
    dialog->NoButtonText.SetValue(TextLabelExtends::ReturnTextKey("No"));
    dialog->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
    // The frames are held by their own subscriptions: their answers live in them.
    dialog->Result.AsObservable()
        .Subscribe([this, dialog, router, product, packId = pack->ID(),
                    self = engine::Handle<ShopCreditScene>(this)](const Dravo::URP::DIalog::YesNoEnum& answer) {
            // The scene can go away while the question is open, so the handle is checked before
            // this is used.
            if (answer != Dravo::URP::DIalog::YesNoEnum::Yes || self.Get() == nullptr) return;
            // Shared by the open, error and completion callbacks, which have to close the same
            // dialog.
            auto loading = std::make_shared<PurchaseLoading>();
            auto frame = Common::Ui::Dialog::Dialog::Loading();
            frame->OpenAsObservable()
                .Subscribe(
                    [this, frame, router, product, packId, loading,
                     self](const engine::Handle<Dravo::URP::DIalog::ILoading>& screen) {
                        loading->Opened(screen);
                        // If the scene went away while the dialog was opening, the dialog is
                        // closed again and nothing is bought.
                        if (self.Get() == nullptr) return loading->Close();
                        const std::string storeId = product->id;
                        router->BuyProductIdAsObservable(storeId, lang::Object::Make(packId))
                            .Subscribe(
                                [self](const store::ProductPtr& bought) {
                                    // A bought product is handled as it arrives, while the loading
                                    // dialog stays until the stream completes.
                                    if (auto* scene = self.Get()) scene->OkDialogMessage(bought);
                                },
                                [loading, storeId](std::exception_ptr error) {
                                    // Closed before the failure message is opened, since the
                                    // completion callback does not run after an error.
                                    loading->Close();
                                    try {
                                        // An exception pointer can be read only by rethrowing it;
                                        // one that is not a std::exception is logged without a
                                        // reason.
                                        std::rethrow_exception(error);
                                    } catch (const std::exception& e) {
                                        engine::Debug::LogError(std::string("ShopCreditScene: the purchase failed: ") + e.what());
                                    } catch (...) {
                                        engine::Debug::LogError("ShopCreditScene: the purchase failed");
                                    }
                                    FailedDialogMessage(storeId);
                                },
                                [loading] { loading->Close(); })
                            .AddTo(*this);
                    },
                    [](std::exception_ptr) { engine::Debug::LogWarning("ShopCreditScene: the loading dialog did not open"); })
                .Detach();
        })
        .AddTo(*this);
}

// Settles a finished purchase: thanks the player, retires a one-time pack, lowers the allowed sum
// and refreshes the rows. A null product or one without master data returns before all of this.
void ShopCreditScene::OkDialogMessage(const store::ProductPtr& product) {
    const auto pack = product ? NuvelaData::MasterDiaItemData(GetMasterIdentifier(product->id)) : nullptr;
    if (!pack) return;
    Confirm(Formatted("Message_BoughtItem", {DiaAmount(*pack)}), "OK");
    // The voice is an extra: without a selected character it is skipped, and since it loads on its
    // own, a failure there only logs a warning and does not hold up the steps below.
    if (const auto character = NuvelaData::UrgeSelectedCharacter())
        Utility::AssetManager::LoadingVoiceSeAsObservable(Utility::Nuvela::VoiceSe::Code::Shop_ThankYou, character.get())
            .Subscribe(
                [](const Utility::AssetManager::Clip& clip) {
                    auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(nullptr);
                    const auto se = sound.SoundSetting().Se();
                    // With sound effects turned off the clip is still played, at volume 0.
                    sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
                },
                [](std::exception_ptr) { engine::Debug::LogWarning("ShopCreditScene: the thank-you voice did not load"); })
            .AddTo(*this);
    if (pack->Special() == 1) {
        const std::string identifier = pack->Identifier().value_or("");
        // InitializePurchase looks for this same key, prefix plus identifier, so both places must
        // build it alike. It keeps the pack out of later lists, while the loop below hides the row
        // already on screen.
        engine::PlayerPrefs::SetInt(std::string(PurchasedSpecialItems) + identifier, 1);
        for (const auto& held : _shopItems)
            if (auto* row = held.Get(); row && row->DiaCatalog.Value() && row->DiaCatalog.Value()->Identifier() == identifier) {
                row->gameObject().SetActive(false);
                break;
            }
    }
    // Lowers the sum here without asking the server again: 1800 left and a pack at 1000 leave 800.
    // It has to come before EnableRows, which would otherwise judge by the old sum.
    _userMonthlyPrice = static_cast<std::int32_t>(static_cast<std::uint32_t>(_userMonthlyPrice) -
                                                  static_cast<std::uint32_t>(pack->Price()));
    EnableRows();
}

// Repeats the price test of ApplyPurchaseEvent for all rows still alive, so the two must stay the
// same. After a purchase that leaves 800, packs priced above 800 are switched off.
void ShopCreditScene::EnableRows() {
    for (const auto& held : _shopItems)
        if (auto* row = held.Get(); row && row->DiaCatalog.Value())
            row->EnableProperty.SetValue(_userMonthlyPrice >= row->DiaCatalog.Value()->Price());
}

// Reached from a tap on a pack the store does not report and from a failed purchase. It takes the
// store's id, and when no pack matches it the message is still shown, with an empty name.
void ShopCreditScene::FailedDialogMessage(const std::string& storeIdentifier) {
    const auto pack = NuvelaData::MasterDiaItemData(GetMasterIdentifier(storeIdentifier));
    Confirm(Formatted("Message_PurchaseFailed", {pack ? DiaAmount(*pack) : std::string()}), "OK");
}

}  // namespace Selvora::Scripts::Shop
