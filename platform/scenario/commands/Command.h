#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scenario/data/Sheet.h"

namespace scenario {

class PlayEngine;
class SettingData;
struct PageData;

// A command made from one sheet row when the engine parses its sheets. The engine runs it when
// playback reaches its row and holds there while it waits. Virtual operations in this order: jump
// labels, run, wait test, page test, page-end test, if-command test, set-up from the page data,
// extra command ids, label parsing.
class Command {
public:
    explicit Command(const SheetRow& row) : row_(row) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const SheetRow& RowData() const { return row_; }
    SheetRow& RowData() { return row_; }

    // The labels this command may jump to.
    virtual std::vector<std::string> JumpLabels() const { return {}; }
    virtual void Run(PlayEngine& engine) { (void)engine; }
    // True while the command holds playback at its row.
    virtual bool IsWaiting(PlayEngine& engine) { (void)engine; return false; }
    virtual bool IsPage() const { return false; }
    virtual bool IsPageEnd() const { return false; }
    virtual bool IsIfCommand() const { return false; }
    virtual void SetUpFromPage(const PageData& page) { (void)page; }
    // Ids of the engine's commands to insert after this one, in order; asked once at parse time
    // with the command that follows (null at the end of the sheet).
    virtual std::vector<std::string> ExtraCommandIds(const Command* next) const { (void)next; return {}; }
    // A required label cell, without a leading '*'.
    virtual std::string ParseScenarioLabel(std::string_view column) const;

protected:
    SheetRow row_;
};

// A page of dialogue: the speaker (Arg1), the line (Text) and the page control (PageCtrl: empty
// or "Input" waits for a tap after the line is typed out, "Next" goes on at once). Holds playback
// while the line types out and, unless "Next", until the tap.
class TextCommand : public Command {
public:
    TextCommand(const SheetRow& row, SettingData& setting);

    void Run(PlayEngine& engine) override;
    bool IsWaiting(PlayEngine& engine) override;
    bool IsPage() const override { return true; }
    bool IsPageEnd() const override { return pageCtrl_ != "Next"; }

    const std::string& Speaker() const { return speaker_; }
    const std::string& Text() const { return text_; }
    const std::string& PageCtrl() const { return pageCtrl_; }

protected:
    // For a command that writes its line when it runs: the row's Text may be empty.
    struct LineGivenLater {};
    TextCommand(const SheetRow& row, SettingData& setting, LineGivenLater);

    void SetSpeaker(std::string speaker) { speaker_ = std::move(speaker); }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string speaker_;
    std::string text_;
    std::string pageCtrl_;
};

// One choice of the pending selection: its text (Text) and the label it jumps to (Arg1); Arg2 and
// Arg3 are the selection columns the content may use. The last of a run of selection rows adds
// the engine's selection wait, which shows the choices and holds until one is chosen.
class SelectionCommand : public Command {
public:
    SelectionCommand(const SheetRow& row, SettingData& setting);

    void Run(PlayEngine& engine) override;
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;
    std::vector<std::string> JumpLabels() const override { return {jumpLabel_}; }

    const std::string& JumpLabel() const { return jumpLabel_; }
    const std::string& Text() const { return text_; }

protected:
    // For a command that writes its choice's text when it runs: the row's Text may be empty.
    struct TextGivenLater {};
    SelectionCommand(const SheetRow& row, SettingData& setting, TextGivenLater);

    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string jumpLabel_;
    std::string text_;
};

// The engine's own command ids.
namespace CommandId {
inline constexpr std::string_view Text = "Text";
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Param = "Param";
inline constexpr std::string_view JumpIf = "JumpIf";
inline constexpr std::string_view EndScenario = "EndScenario";
inline constexpr std::string_view Selection = "Selection";
inline constexpr std::string_view SelectionWait = "SelectionWait";
inline constexpr std::string_view WaitCustom = "WaitCustom";
}  // namespace CommandId

}  // namespace scenario
