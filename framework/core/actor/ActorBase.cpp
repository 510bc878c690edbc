/*
 * Ties an actor's life to the registry: waking completes its information, publishes it and keeps
 * the event received in return, and destruction publishes on that kept event. The identifier is
 * separate from this and is generated lazily.
 */
#include "framework/core/actor/ActorBase.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/reflection/TypeName.h"
#include "platform/engine/device/Random.h"

namespace Dravo::Actor {

const std::string& ActorBase::GenerationId() {
    if (Utilities::Extends::ObjectExtends::IsNullOrEmpty(_generationId)) _generationId = GenerateGuid();
    return _generationId;
}

std::string ActorBase::GenerateGuid() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string guid(32, '0');
    for (char& digit : guid) digit = kDigits[engine::Random::Current().Range(0, 16)];
    guid[12] = '4';                                                 // a random GUID's version
    // Adding 0 to 3 to 8 gives 8, 9, a or b.
    guid[16] = kDigits[8 + engine::Random::Current().Range(0, 4)];  // and its variant
    return guid;
}

void ActorBase::FixDefaultName() {
    if (Utilities::Extends::ObjectExtends::IsNullOrEmpty(Information.Name()))
        Information.SetName(TypeName(typeid(*this)));
}

void ActorBase::Awake() {
    // Must precede the publication, since the registry copies the name and category while handling
    // it.
    OverWriteInformation();
    _destroyedEvent = Di::DiExtends::GetManager<Act>(*this).Add.Publish(this, false);
}

void ActorBase::OnDestroy() {
    // Null if Awake never ran; nothing is announced then.
    if (_destroyedEvent) _destroyedEvent->Publish(this, false);
}

}  // namespace Dravo::Actor
