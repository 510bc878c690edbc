/*
 * Runs the push service's setup and brings its results to the main thread. Start makes the
 * hand-off slot and gives it to the dependency check, whose continuation registers the two event
 * handlers. Update then empties the slot every frame, writing the queued lines to the log and
 * keeping the newest token, until OnDestroy or the destructor closes it.
 */
#include "game/server/push/PushMessaging.h"

#include "framework/core/container/Container.h"
#include "game/server/push/MessagingHandOff.h"
#include "platform/engine/log/Debug.h"
#include "platform/push/Messaging.h"

namespace Common::Push {

namespace {

const char* StatusName(push::DependencyStatus status) {
    switch (status) {
        case push::DependencyStatus::Available: return "Available";
        case push::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case push::DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case push::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case push::DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case push::DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case push::DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case push::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the listed enumerators.
    return "Unknown";
}

}  // namespace

void PushMessaging::Initialize() { (void)Dravo::Di::Container::BindToManager<PushMessaging>(); }

// The slot is null if Start never ran. Closing again after OnDestroy does no harm, as no
// subscriptions are left to end.
PushMessaging::~PushMessaging() {
    if (handOff_) handOff_->Close();
}

void PushMessaging::Start() {
    // Made before the check starts, because the continuation copies this pointer. It captures the
    // slot and not the manager, so it can still run after the manager is gone.
    handOff_ = std::make_shared<MessagingHandOff>();
    // Runs on the service's thread: it touches nothing but the hand-off slot.
    push::Messaging::Instance().CheckAndFixDependenciesAsync([slot = handOff_](push::DependencyStatus status) {
        if (status != push::DependencyStatus::Available) {
            // No handler is registered on this path, so this check leads to no token; the line
            // waits in the slot until the next drain logs it.
            slot->PutLine(true, std::string("Could not resolve all push messaging dependencies: ") + StatusName(status));
            return;
        }
        auto& service = push::Messaging::Instance();
        auto tokens = service.OnTokenReceived([slot](const push::TokenReceivedEventArgs& args) {
            slot->PutToken(args.Token);
            slot->PutLine(false, "Received Registration Token");  // never the token itself
        });
        auto messages = service.OnMessageReceived([slot](const push::MessageReceivedEventArgs& args) {
            slot->PutLine(false, "Received a new message from: " + args.Message.From);
        });
        // Events that arrive before this call are not lost, since the handlers already write to
        // the slot. If the slot was closed meanwhile, Keep ends both subscriptions.
        slot->Keep(std::move(tokens), std::move(messages));
    });
}

void PushMessaging::Update() { DrainHandOff(); }

void PushMessaging::OnDestroy() {
    if (handOff_) handOff_->Close();
}

void PushMessaging::DrainHandOff() {
    if (!handOff_) return;
    MessagingHandOff::Drained drained = handOff_->Drain();
    for (const auto& line : drained.lines) {
        if (line.error) {
            engine::Debug::LogError(line.text);
        } else {
            engine::Debug::Log(line.text);
        }
    }
    // Most frames bring no token; assigning without the check would erase the one kept from an
    // earlier frame.
    if (drained.token) messagingToken_ = std::move(drained.token);
}

PushMessaging::PushMessaging() = default;

}  // namespace Common::Push
