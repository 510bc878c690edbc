#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/shared/ApiRequestBase.h"

namespace VxModule::Network::Apis::Purchase {

// The store receipt check: the identity, then "dia_id" (the pack's master id) and "receipts"
// (the receipt text, empty when none). Both stores post to the same path.
class ReceiptRequest : public Selvora::VxModule::Network::Apis::ApiRequestBase {
public:
    ReceiptRequest(const Selvora::VxModule::Network::Apis::ApiRequestBase& base, std::int32_t diaId, std::string receipt)
        : ApiRequestBase(base), _diaId(diaId), _receipt(std::move(receipt)) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("dia_id", std::to_string(_diaId));
        fields.emplace_back("receipts", _receipt);
        return fields;
    }
    std::string SendPath() const override { return PlatformPath(); }
    static std::string PlatformPath() { return "api/billings/android_check_receipt"; }

    std::int32_t DiaId() const { return _diaId; }

private:
    std::int32_t _diaId;
    std::string _receipt;
};

}  // namespace VxModule::Network::Apis::Purchase
