/*
 * Runs the purchase path as a chain that hands one observer onward: the item-empty panel passes it
 * to the confirmation, the confirmation to Buy, and Buy to NoticeThenUnit, which sends the unit
 * and the end. A panel is made on subscription, given its value and then wired, with its handlers
 * bound to the panel and not to the subscription. Declining, or a panel that cannot be made,
 * completes the observer without a value, so a unit from either panel stands for a finished
 * purchase. The parent is held by handle and looked up again on enter, since it may be gone by
 * then.
 */
#include "game/kit/purchase/NuvelaUi.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/response/UserItemResponse.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/CompositeFormat.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Utility {

namespace {

namespace Db = VxModule::Database;
using Dravo::Audio::SourceType;
using Dravo::Di::DiExtends;
using Settings::TextLabelExtends;
using VxModule::Network::Response::UserItemResponse;

void PlaySe(SourceType::SeEnum se) { DiExtends::GetManager<Dravo::Audio::Sound>(se).SePlayer().Play(se, 0); }

// The panel of `path` made under `parent`; null, logged, when the template or its panel is missing.
template <class Panel>
Panel* MakePanel(const char* path, engine::Transform& parent) {
    const engine::Template* source = engine::Resources::Current().Load(path);
    if (source == nullptr) return nullptr;
    auto* panel = engine::Instantiate(*source, &parent).GetComponentInChildren<Panel>(true);
    if (panel == nullptr) engine::Debug::LogWarning(std::string("NuvelaUi: the template '") + path + "' has no panel");
    return panel;
}

// Played once on the voice player, at the effects' volume, or at 0 while effects are off.
void PlayThankYouVoice(engine::GameObject& owner) {
    const auto character = NuvelaData::MasterCharacterData(NuvelaData::UrgeCharacterId());
    // Without a favourite the voice is left out (the loader would draw a random character).
    if (character == nullptr) return;
    // Bound to the owner, so a clip that loads after the object has gone is not played. A load
    // error costs the voice alone; the notice and the unit do not wait for it.
    AssetManager::LoadingVoiceSeAsObservable(Nuvela::VoiceSe::Code::Shop_ThankYou, character.get())
        .Subscribe(
            [](const AssetManager::Clip& clip) {
                auto& sound = DiExtends::GetManager<Dravo::Audio::Sound>(clip);
                const auto se = sound.SoundSetting().Se();
                sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
            },
            [](std::exception_ptr) { engine::Debug::LogWarning("NuvelaUi: the thank-you voice did not load"); })
        .AddTo(owner);
}

// The one unit of a purchase, once the notice has closed (at once when no notice could open).
void NoticeThenUnit(const Db::Item& item, engine::GameObject& owner, const rx::Observer<rx::Unit>& observer) {
    auto notice = Common::Ui::Dialog::Dialog::Notice();
    notice->Message.SetValue(TextLabelExtends::ReturnTextKeyFormat("Message_BoughtItem", item.Name().value_or("")));
    // Holds its own copy of the observer, because it may run after this function has returned. It
    // serves as value and error handler alike: an error from the notice must not hide a purchase
    // that is already stored.
    const auto done = [observer] {
        observer.OnNext(rx::Unit{});
        observer.OnCompleted();
    };
    // SelectMany swaps the opened screen for that screen's first close, so the unit waits for the
    // player. Take(1) keeps a repeated close from sending a second unit.
    notice->OpenAsObservable()
        .SelectMany([](const engine::Handle<Dravo::URP::DIalog::IConfirm>& screen) {
            auto* opened = screen.Get();
            return opened ? opened->CloseSubject().AsObservable().Take(1) : rx::Empty<rx::Unit>();
        })
        .Subscribe([done](const rx::Unit&) { done(); }, [done](std::exception_ptr) { done(); })
        .AddTo(owner);
}

// The observer is handed on by the shown callback alone, so after any other outcome this function
// sends it neither a value nor an end. Item and observer are captured by value to last until the
// answer arrives.
void Buy(const engine::Handle<engine::GameObject>& parent, const Db::Held<Db::Item>& item,
         const rx::Observer<rx::Unit>& observer) {
    const VxModule::Network::Apis::Items::BuyRequest request(
        Nuvela::RequestBase(), item->ID(), 1, VxModule::Network::Apis::Items::BuyRequest::BuyTypeEnum::Dia);
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(request).Provided().Item();
    // Not bound to `parent`: an answer dropped halfway would lose the token it hands out.
    ScreenAnswer::Post<UserItemResponse>(
        parent, api.BuyAsObservable(request),
        {.shown = [item, observer](engine::GameObject& owner, const UserItemResponse&) {
            PlayThankYouVoice(owner);
            NoticeThenUnit(*item, owner, observer);
        }});
}

}  // namespace

rx::Observable<rx::Unit> NuvelaUi::ShowItemEmptyPanelAsObservable(engine::Transform& parent,
                                                                  Ui::ItemDetailModelRef detail) {
    // The stream is cold and may be subscribed to after this call, when a plain reference to the
    // parent could dangle.
    const engine::Handle<engine::Transform> at(&parent);
    return rx::Create<rx::Unit>([at, detail](rx::Observer<rx::Unit> observer) {
        auto* under = at.Get();
        auto* panel = under ? MakePanel<Ui::ItemEmptyPanel>(Ui::ItemEmptyPanel::TemplatePath, *under) : nullptr;
        if (panel == nullptr) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        const auto ticketRecovery = NuvelaData::MasterItemTypeData("TicketRecovery");
        // An item whose type ID equals that of "TicketRecovery" gets the café ticket text. A
        // missing detail, item or master entry falls back to the general item text.
        const bool ticket = detail && detail->Item && ticketRecovery && detail->Item->ItemTypeID() == ticketRecovery->ID();
        panel->SetMessage(TextLabelExtends::ReturnTextKey(ticket ? "Message_EmptyCafeTicketToShop" : "Message_EmptyItemToShop"));
        panel->ValueProperty.SetValueAndForceNotify(detail);
        panel->OnEnterAsObservable()
            .Subscribe([at, detail, observer](const Ui::ItemDetailModelRef&) {
                PlaySe(SourceType::SeEnum::Ok);
                // Looked up anew, as the parent can disappear while the panel waits for its
                // answer. The confirmation opens under the same parent, not under this panel,
                // which the base dismisses on enter.
                auto* under = at.Get();
                if (under == nullptr || !detail || !detail->Item) return;
                // The caller's own observer: the confirmation's unit and end are the caller's.
                ShowItemBuyConfPanelAsObservable(*under, detail->Item).Subscribe(observer).Detach();
            })
            .AddTo(*panel);
        panel->OnCloseAsObservable()
            .Subscribe([observer](const rx::Unit&) {
                PlaySe(SourceType::SeEnum::Cancel);
                // An end without a value tells the caller that nothing was bought; the base
                // dismisses the panel itself.
                observer.OnCompleted();
            })
            .AddTo(*panel);
        // Nothing to undo on disposal: the handlers above live as long as the panel, whatever the
        // subscriber does.
        return rx::Disposable::Empty();
    });
}

rx::Observable<rx::Unit> NuvelaUi::ShowItemBuyConfPanelAsObservable(engine::Transform& parent,
                                                                    Db::Held<Db::Item> item) {
    const engine::Handle<engine::Transform> at(&parent);
    return rx::Create<rx::Unit>([at, item](rx::Observer<rx::Unit> observer) {
        auto* under = at.Get();
        auto* panel = under ? MakePanel<ItemBuyConfPanelBase>(ItemBuyConfPanelPath, *under) : nullptr;
        if (panel == nullptr || !item) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        panel->ValueProperty.SetValueAndForceNotify(item);
        // The purchase is tied to the parent's object and not to the panel, because enter
        // dismisses the panel while the call, the voice and the notice are still to come.
        const engine::Handle<engine::GameObject> owner(&under->gameObject());
        panel->OnEnterAsObservable()
            .Subscribe([owner, item, observer](const Db::Held<Db::Item>&) {
                PlaySe(SourceType::SeEnum::Ok);
                if (owner) Buy(owner, item, observer);
            })
            .AddTo(*panel);
        const engine::Handle<ItemBuyConfPanelBase> shown(panel);
        // The base has already played Ok for this button, so no sound is started here. The
        // dialog's own unit means "go to the shop", not "bought", and is dropped; its completion
        // and its error both become a plain completion.
        panel->OnEmptyAsObservable()
            .Subscribe([shown, observer](const rx::Unit&) {
                // Unlike close and enter, empty leaves the panel open in the base, so it is
                // dismissed here before the dialog appears.
                if (auto* open = shown.Get()) open->Dismiss();
                // Either answer ends the purchase path: the player has left it.
                ShowDiaEmptyDialogAsObservable()
                    .Subscribe([](const rx::Unit&) {}, [observer](std::exception_ptr) { observer.OnCompleted(); },
                               [observer] { observer.OnCompleted(); })
                    .Detach();
            })
            .AddTo(*panel);
        panel->OnCloseAsObservable()
            .Subscribe([observer](const rx::Unit&) {
                PlaySe(SourceType::SeEnum::Cancel);
                observer.OnCompleted();
            })
            .AddTo(*panel);
        return rx::Disposable::Empty();
    });
}

rx::Observable<rx::Unit> NuvelaUi::ShowDiaEmptyDialogAsObservable() {
    auto dialog = Common::Ui::Dialog::Dialog::YesNo();
    dialog->Title.SetValue(TextLabelExtends::ReturnTextKey("Confirm"));
    const auto message = lang::CompositeFormat::Format(TextLabelExtends::ReturnTextKey("Message_EmptyDiaToShop"),
                                                       std::vector<std::string>{});
    // A fault in the text is only logged; the dialog still opens with the text the formatter
    // returned.
    if (message.HasFaults())
        engine::Debug::LogWarning("NuvelaUi: the text of 'Message_EmptyDiaToShop' is no format without arguments");
    dialog->Message.SetValue(message.Text);
    dialog->OkButtonText.SetValue(TextLabelExtends::ReturnTextKey("Yes"));
    dialog->NoButtonText.SetValue(TextLabelExtends::ReturnTextKey("Cancel"));
    return rx::Create<rx::Unit>([dialog](rx::Observer<rx::Unit> observer) {
        // A failure to open is passed on as an error, which the confirmation panel above turns
        // into its end.
        dialog->OpenAsObservable()
            .Subscribe([](const auto&) {}, [observer](std::exception_ptr error) { observer.OnError(error); })
            .Detach();
        dialog->Result.AsObservable()
            .Subscribe([observer](const Dravo::URP::DIalog::YesNoEnum& answer) {
                // Every answer other than Yes counts as a cancel and completes without a unit.
                if (answer != Dravo::URP::DIalog::YesNoEnum::Yes) {
                    observer.OnCompleted();
                    PlaySe(SourceType::SeEnum::Cancel);
                    return;
                }
                // The observer hears the answer before the move is requested, so the caller's
                // reaction runs ahead of the scene change.
                observer.OnNext(rx::Unit{});
                observer.OnCompleted();
                PlaySe(SourceType::SeEnum::Ok);
                // Passes the latest navigation argument on to the shop, where MoveSceneButton
                // would send a default-constructed one.
                const lang::Object argument =
                    DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(answer)
                        .NavigationService()
                        .LatestArgument();
                SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_ShopCredit, argument);
            })
            .Detach();
        return rx::Disposable::Empty();
    });
}

}  // namespace Selvora::Scripts::Utility
