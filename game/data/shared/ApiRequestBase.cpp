/*
 * Builds the leading form fields of an authenticated request, token first and identity after, and
 * throws before adding any if either is unset.
 */
#include "game/data/shared/ApiRequestBase.h"

#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis {

RequestBase::PostDictionary ApiRequestBase::GetPostDictionary() const {
    if (!Ids || !OneTimeToken) throw lang::NullReferenceException();
    PostDictionary fields;
    fields.emplace_back("onetime_token", OneTimeToken->Token);
    Ids->SetKeyValue(fields);
    return fields;
}

}  // namespace Selvora::VxModule::Network::Apis
