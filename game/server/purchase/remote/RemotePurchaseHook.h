#pragma once

#include <string>

#include "framework/core/hook/Hooker.h"
#include "game/server/purchase/PurchaseSettings.h"

namespace DravoExtarnal::Purchase::Remote {

// The purchase manager's hook: fills the presented Purchase::Config with the router's argument
// (the developer payload of this template, a RemoteSender and an Analyzer) and the settings of
// this template.
class RemotePurchaseHook : public Dravo::Hook::Hooker {
public:
    // Set by the template.
    std::string _developerPayloadForAndroid;
    PurchaseSettings Settings;

    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;
};

}  // namespace DravoExtarnal::Purchase::Remote
