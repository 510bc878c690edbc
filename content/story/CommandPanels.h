#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace Selvora::Scripts::Scenario {
class CustomCommandManager;
}

namespace Content::Scenario::CommandPanels {

inline constexpr const char* OrderPanelPath = "UI/Scenario/SelvoraOrderPanel";
inline constexpr const char* OrderItemPath = "UI/Scenario/SelvoraOrderItem";
inline constexpr const char* PresentDetailPath = "UI/Scenario/SelvoraPresentDetail";
inline constexpr const char* AvatarPresentDetailPath = "UI/Scenario/SelvoraAvatarPresentDetail";
inline constexpr const char* StillViewerPath = "UI/Scenario/SelvoraStillViewer";
inline constexpr const char* StillViewerRowPath = "UI/Scenario/SelvoraStillViewerRow";

// The club commands' panels, made under the scenario UI canvas by their commands: the order
// panel and its row (the row's button "BtnOrder", the close "ButtonClose"), the present detail
// ("ButtonYes", "ButtonNo"), the not-held popup around the atelier's detail ("ButtonNo") and the
// still viewer with its row ("ButtonClose"). The not-held popup needs the club's templates.
void Register(engine::Engine& engine);

// The start panel of a due story episode ("SelvoraScenarioStart", hidden at first, its button
// "BtnScenarioStart") under `parent`, above what lies before it.
engine::GameObject& PlaceScenarioStart(engine::GameObject& parent);

// Gives the registrar the four templates its order, present and still commands are made with.
void Give(Selvora::Scripts::Scenario::CustomCommandManager& registrar);

}  // namespace Content::Scenario::CommandPanels
