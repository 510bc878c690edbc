// The chapter reader over any text, then the engine playing what it read: the text parses or
// raises lang::FormatException; a parsed chapter declares no table above the bound, boots, and
// plays from its first labels for a bounded number of frames (lines tapped, first choices taken,
// custom waits ended) with nothing escaping and the record within its bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kReader = "ChapterData";
constexpr int kLabels = 3;
constexpr int kFramesPerLabel = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = qx::fuzz::QuietEngine();
    std::shared_ptr<const scenario::ChapterData> chapter;
    try {
        chapter = std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(qx::fuzz::Text(data, size)));
    } catch (const lang::FormatException&) {
        return 0;
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    QX_FUZZ_EXPECT(kReader, !chapter->Name.empty());
    for (const auto& declaration : chapter->Parameters)
        QX_FUZZ_EXPECT(kReader, declaration.Count >= 0 && declaration.Count <= scenario::ParameterDeclaration::MaxCount);

    engine::GameObject* object = nullptr;
    try {
        object = &engine::GameObject::Create("Engines");
        auto* play = object->AddComponent<scenario::PlayEngine>();
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(chapter);
        play->BootFromExportData(scenarios, "");
        running.RunFrame();
        QX_FUZZ_EXPECT(kReader, !play->IsWaitBootLoading());

        int labels = 0;
        for (const auto& sheet : chapter->Sheets) {
            for (const auto& row : sheet.Rows) {
                if (labels >= kLabels) break;
                const std::string command = row.ParseCellOptional("Command", "");
                if (!command.starts_with('*') || !play->HasLabel(command.substr(1))) continue;
                ++labels;
                QX_FUZZ_EXPECT(kReader, play->JumpScenario(command.substr(1)));
                for (int frame = 0; frame < kFramesPerLabel && !play->IsEndScenario(); ++frame) {
                    running.RunFrame();
                    QX_FUZZ_EXPECT(kReader, play->Record().size() <= scenario::PlayEngine::MaxRecordEvents);
                    scenario::SelectionManager& selection = play->GetSelection();
                    if (selection.IsShowing() && !selection.Items().empty()) selection.Select(0);
                    if (play->IsWaitingCustomInput()) play->SetCustomInputTrigger();
                    play->OnInputTap();
                }
            }
        }
        engine::DestroyImmediate(object);
        object = nullptr;
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
