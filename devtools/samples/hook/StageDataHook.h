#pragma once

#include <memory>

#include "devtools/samples/hook/StageTableAsset.h"
#include "framework/core/hook/Hooker.h"

namespace Tutorial::Step3_Hook::Hook {

// In the sample database's hook template: hands the manager a copy of the stage table.
class StageDataHook : public Dravo::Hook::Hooker {
public:
    // Set by the template: the table the application uses, and the one only the editing tools read.
    void SetAssets(std::shared_ptr<const StageTableAsset> production, std::shared_ptr<const StageTableAsset> editor) {
        _productionAsset = std::move(production);
        _editorAsset = std::move(editor);
    }

    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

private:
    std::shared_ptr<const StageTableAsset> _productionAsset;
    std::shared_ptr<const StageTableAsset> _editorAsset;
};

}  // namespace Tutorial::Step3_Hook::Hook
