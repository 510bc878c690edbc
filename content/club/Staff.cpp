/*
 * Builds the staff and work screens, their rows and popups, and the puzzle's staff choice and
 * result scenes. Small helpers make the recurring parts (a row that is a button, a list, a staff
 * summary, a popup frame), and the builders add what is special to each and pass the pointers on
 * to a component. Scenes load rows and popups by path and supply the parents for them.
 * Registration comes in two calls, RegisterStaff for the templates and RegisterStaffScenes for the
 * scenes, and both are needed before a scene can find its parts.
 */
#include "content/club/Staff.h"

#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "content/kit/RewardPanels.h"
#include "game/club/staff/PuzzleStaff.h"
#include "game/club/staff/SortPanel.h"
#include "game/club/staff/StaffDetail.h"
#include "game/club/staff/StaffDetailScene.h"
#include "game/club/staff/StaffListRow.h"
#include "game/club/staff/StaffScene.h"
#include "game/club/staff/WorkPanels.h"
#include "game/club/staff/WorkScene.h"
#include "game/club/staff/WorkSetList.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/items/ItemDetailContents.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/reward/RewardVideoButton.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/LocalizeText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Club {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Ui = Selvora::Scripts::Ui;
namespace Scene = Selvora::Scripts::Scene;
namespace Names = Selvora::Scripts::ObjectNames;

// Resolves a path at the moment a builder runs, so a template must be registered before the scene
// or popup that asks for it is built.
const engine::Template* LoadStaff(const char* path) { return engine::Resources::Current().Load(path); }

// A row that is its own button, as the tutorial taps it by the row's name; the buttons inside it
// are its details, which the tutorial may switch off.
ui::Button* RowButton(engine::GameObject& root, engine::Vector2 size) {
    // Adds the RectTransform itself, so a builder that calls this must not add another. The image
    // on the same object serves as the button's target graphic, which makes the whole area of the
    // row react.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    auto* button = root.AddComponent<ui::Button>();
    button->SetTargetGraphic(root.AddComponent<ui::Image>());
    return button;
}

// A list's parent: one row to a line, top down, so that no row covers another.
engine::GameObject& Rows(engine::GameObject& parent, const char* name, engine::Vector2 position,
                         engine::Vector2 size, engine::Vector2 row) {
    // The number of columns follows from the widths. A cell as wide as the list gives one row to a
    // line, as in Staff with 1000 in 1000, while PuzzleResult passes cells of 200 and gets five to
    // a line.
    auto& rows = Child(parent, name, position, size);
    rows.AddComponent<ui::GridLayoutGroup>()->SetCellSize(row);
    return rows;
}

// Always centred on its parent; the image gives the otherwise empty object something to draw.
engine::GameObject& Frame(engine::GameObject& parent, const char* name, engine::Vector2 size) {
    auto& frame = Child(parent, name, {0, 0}, size);
    frame.AddComponent<ui::Image>();
    return frame;
}

// Builds the staff block shared by rows, popups and the detail screen, and returns its component
// for the caller's widgets. An empty switches argument takes the struct's defaults; only
// StaffDetailScreen sets them by name.
Ui::StaffSimpleData* Summary(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             Ui::StaffSimpleData::Switches switches) {
    auto& block = Child(parent, name, position, {600, 200});
    Ui::StaffSimpleData::Widgets w;
    w.ImgStaff = Picture(block, "Staff", {-220, 0}, {140, 140});
    w.TxtName = Label(block, "Name", {60, 60}, {400, 60});
    w.TxtType = Label(block, "Type", {60, 0}, {200, 60});
    w.TxtRare = Label(block, "Rare", {220, 0}, {120, 60});
    w.TxtLv = Label(block, "Level", {60, -60}, {300, 60});
    // The value label is a child of this object, so it appears and disappears together with the
    // limit-break mark, which starts hidden.
    auto& limit = Child(block, "LimitBreak", {240, -60}, {160, 60});
    limit.SetActive(false);
    w.ObjLimitBreak = &limit;
    w.TxtLimitBreak = Label(limit, "Value", {0, 0}, {160, 60});
    // Covers the whole block and starts hidden, as the state for a summary without a chosen member
    // is up to the component.
    auto& selecter = Child(block, "Selecter", {0, 0}, {600, 200});
    selecter.SetActive(false);
    w.StaffContents = &selecter;
    auto* summary = block.AddComponent<Ui::StaffSimpleData>();
    summary->SetWidgets(w, switches);
    return summary;
}

// Lays down the frame common to the popups and returns the panel, so that the caller can add its
// own widgets afterwards. Panel needs the four setters used here. The buttons sit 100 above the
// lower edge: a height of 1300 puts them at y = -550, and 1600 at y = -700.
template <class Panel>
Panel& Popup(engine::GameObject& root, engine::Vector2 size = {960, 1300}) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    root.AddComponent<ui::Image>();
    auto* close = Button(root, "btnClose", {-220, -size.y / 2 + 100});
    // Relies on Button creating a child called "Text"; the result of Find is used without a test,
    // so renaming that child in the layout helper would break every popup.
    auto* caption = close->transform().Find("Text")->gameObject().AddComponent<Ui::LocalizeText>();
    caption->SetLocalizeKey("Cancel");
    auto* panel = root.AddComponent<Panel>();
    panel->SetCloseButton(close);
    panel->SetLocalizeTextClose(caption);
    // The enter button and its empty twin share one place. Neither is hidden here, so the panel
    // decides which one is seen.
    panel->SetEnterButton(Button(root, Names::Enter, {220, -size.y / 2 + 100}));
    panel->SetEmptyButton(Button(root, "btnEmpty", {220, -size.y / 2 + 100}));
    return *panel;
}

// The row's three states are separate frames, and the labels hang from the frame they belong to,
// so switching a frame takes its texts along. "Completed" and "Working" occupy the same area. All
// three frames are left active, so the component has to pick one.
void StaffListRow(engine::GameObject& root) {
    Ui::StaffListRow::Widgets w;
    w.BtnContents = RowButton(root, {1000, 220});
    w.Summary = Summary(root, "StaffSimpleData", {-180, 0}, {});
    w.BtnDetail = Button(root, Names::IconButton, {-420, 0}, {140, 140});
    w.FramWaiting = &Frame(root, "Waiting", {300, 200});
    auto& completed = Child(root, "Completed", {330, 0}, {300, 200});
    w.FramCompleted = &completed;
    w.TxtRewardMoney = Label(completed, "RewardMoney", {0, 0}, {280, 60});
    auto& working = Child(root, "Working", {330, 0}, {300, 200});
    w.FramWorking = &working;
    w.TxtWorkName = Label(working, "WorkName", {0, 40}, {280, 60});
    w.TxtWorkTimer = Label(working, "WorkTimer", {0, -40}, {280, 60});
    root.AddComponent<Ui::StaffListRow>()->SetWidgets(w);
}

// The size has to match the 900 by 180 cells of WorkSetList.
void WorkSetListRow(engine::GameObject& root) {
    Ui::WorkSetListRow::Widgets w;
    w.BtnContents = RowButton(root, {900, 180});
    w.ImgTypeFrame = Picture(root, "TypeFrame", {-380, 0}, {120, 160});
    w.TxtType = Label(root, "Type", {-380, 0}, {120, 60});
    w.TxtName = Label(root, "Name", {-60, 50}, {460, 60});
    w.TxtTime = Label(root, "Time", {-160, -40}, {200, 60});
    w.TxtMoney = Label(root, "Money", {60, -40}, {200, 60});
    // The icons land at x = 220, 290 and 360; being 60 wide, they keep a gap of 10.
    for (int i = 0; i < 3; ++i)
        w.ImgIcons.push_back(Picture(root, "Icon" + std::to_string(i), {220.0f + 70.0f * i, 0}, {60, 60}));
    // This frame and the lock each cover the full row and start hidden, so a plain row shows as
    // available.
    auto& full = Child(root, "MaxWorker", {0, 0}, {900, 180});
    full.SetActive(false);
    w.MaxWorkerFrame = &full;
    auto& lock = Child(root, "Lock", {0, 0}, {900, 180});
    lock.SetActive(false);
    w.LockFrame = &lock;
    root.AddComponent<Ui::WorkSetListRow>()->SetWidgets(w);
}

// Uses a taller popup than the default to make room for the list: seven rows of 180 take 1260 of
// its 1300 height. The list ends at y = 60 - 650 = -590, above the buttons at -700.
void WorkSetList(engine::GameObject& root) {
    auto& panel = Popup<Ui::WorkSetList>(root, {960, 1600});
    panel.SetRows(&Rows(root, "Contents", {0, 60}, {900, 1300}, {900, 180}).transform(), LoadStaff(WorkSetListRowPath));
}

// Popup has already set the close, enter and empty buttons, so only the texts and the summary are
// filled in here. The text lines go down in steps of 100, from 200 to -200.
void WorkSetDetail(engine::GameObject& root) {
    auto& panel = Popup<Ui::WorkSetDetail>(root);
    Ui::WorkSetDetail::Widgets w;
    w.Summary = Summary(root, "StaffSimpleData", {0, 400}, {});
    w.TxtWork = Label(root, "Work", {0, 200});
    w.TxtTime = Label(root, "Time", {0, 100});
    w.TxtMoney = Label(root, "Money", {0, 0});
    w.TxtSpBonus = Label(root, "SpBonus", {0, -100});
    w.TxtTotalBonus = Label(root, "TotalBonus", {0, -200});
    panel.SetWidgets(w);
}

// Its 800 by 120 size is repeated as the cell size in WorkResultDetail; change both together.
void WorkResultRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({800, 120});
    root.AddComponent<Ui::WorkResultRow>()->SetWidgets(Picture(root, "Icon", {-320, 0}, {100, 100}),
                                                       Label(root, "Name", {-20, 0}, {400, 80}),
                                                       Label(root, "Value", {300, 0}, {160, 80}));
}

// Seven result rows of 120 take 840 of the list's 900 height.
void WorkResultDetail(engine::GameObject& root) {
    auto& panel = Popup<Ui::WorkResultDetail>(root);
    panel.SetRows(&Rows(root, "Contents", {0, 60}, {860, 900}, {800, 120}).transform(), LoadStaff(WorkResultRowPath));
}

// Adds the two summaries and the timer straight to the given root and returns their pointers by
// value. It serves both the item popup and the video popup; call it once for each root, since a
// second call would add children with the same names.
Ui::WorkTimerWidgets TimerWidgets(engine::GameObject& root) {
    Ui::WorkTimerWidgets w;
    w.PrevStaffSimpleData = Summary(root, "PrevStaff", {-240, 420}, {});
    w.NextStaffSimpleData = Summary(root, "NextStaff", {240, 420}, {});
    w.TxtWorkTimer = Label(root, "WorkTimer", {0, 250}, {300, 80});
    return w;
}

// Does not go through Popup: the confirm button carries the name from Names::Change, and there is
// neither an empty button nor a localised caption on the close button.
void StaffUseItemDetail(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1300});
    root.AddComponent<ui::Image>();
    auto* panel = root.AddComponent<Ui::StaffUseItemDetail>();
    panel->SetEnterButton(Button(root, Names::Change, {220, -550}));
    panel->SetUseItemTexts(Label(root, "Title", {0, 580}), Label(root, "Message", {0, 500}));
    auto& block = Child(root, "ItemDetail", {0, 0}, {800, 400});
    auto* detail = block.AddComponent<Ui::ItemDetailContents>();
    detail->SetWidgets(Picture(block, "Icon", {-280, 0}), Label(block, "Name", {100, 100}),
                       Label(block, "Use", {100, 0}), Label(block, "UserValue", {100, -100}));
    // The timer parts and the close button are created as arguments, and C++ leaves open which
    // comes first, so nothing may rely on the order of these children.
    panel->SetWidgets(detail, TimerWidgets(root), Button(root, "btnClose", {-220, -550}));
}

void StaffRewardVideoPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1300});
    root.AddComponent<ui::Image>();
    auto* close = Button(root, "CloseButton", {-220, -520});
    auto* watchButton = Button(root, "WatchButton", {220, -520});
    // The video component sits on the same object as the button it controls. The panel is given
    // this component and not the plain button.
    auto* watch = watchButton->gameObject().AddComponent<Ui::RewardVideoButton>();
    watch->SetButton(watchButton);
    auto* panel = root.AddComponent<Ui::StaffRewardVideoPanel>();
    panel->SetWidgets(close, watch, Label(root, "Message", {0, 100}, {860, 200}));
    // The timer widgets go in through a second call, so both calls are needed to complete the
    // panel.
    panel->SetTimerWidgets(TimerWidgets(root));
}

// Order and type have a toggle group each, so one choice from either group can be on at the same
// time. The position of a toggle in its list is what tells the panel which option it is, so keep
// the order of the names.
void SortPanel(engine::GameObject& root) {
    auto& panel = Popup<Ui::SortPanel>(root);
    auto& orders = Child(root, "Orders", {0, 400}, {900, 140});
    auto* orderGroup = orders.AddComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> orderToggles{Toggle(orders, "Asc", {-200, 0}, orderGroup),
                                          Toggle(orders, "Desc", {200, 0}, orderGroup)};
    auto& types = Child(root, "Types", {0, -100}, {900, 700});
    auto* typeGroup = types.AddComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> typeToggles;
    // The current length of the list sets the height of the next toggle, before that toggle is
    // added: the first comes at y = 300, the second at 200 and the seventh at -300.
    for (const char* name : {"ID", "CostumeName", "Genre", "Rarity", "ShopPrice", "ExchangeNumber", "CharmValue"})
        typeToggles.push_back(Toggle(types, name, {0, 300.0f - 100.0f * static_cast<float>(typeToggles.size())}, typeGroup));
    // Every toggle starts off, so the stored values decide what shows.
    for (auto* toggle : orderToggles) toggle->SetIsOnWithoutNotify(false);
    for (auto* toggle : typeToggles) toggle->SetIsOnWithoutNotify(false);
    // Both lists are moved into the panel, so the loops that switch the toggles off have to run
    // before this call.
    panel.SetToggles(std::move(orderToggles), std::move(typeToggles));
}

// Sized to the 1000 by 200 cells of the list in Work.
void WorkListRow(engine::GameObject& root) {
    Ui::WorkListRow::Widgets w;
    w.BtnContents = RowButton(root, {1000, 200});
    w.ImgTypeFrame = Picture(root, "TypeFrame", {-420, 0}, {120, 180});
    w.TxtType = Label(root, "Type", {-420, 0}, {120, 60});
    w.TxtName = Label(root, "Name", {-80, 50}, {460, 60});
    w.TxtTime = Label(root, "Time", {-180, -40}, {200, 60});
    // Unlike those of WorkSetListRow, these icons start hidden, so an icon place the component
    // does not use stays blank. They stand at x = 60, 130 and 200.
    for (int i = 0; i < 3; ++i) {
        auto* icon = Picture(root, "Icon" + std::to_string(i), {60.0f + 70.0f * i, -40}, {60, 60});
        icon->gameObject().SetActive(false);
        w.ImgIcons.push_back(icon);
    }
    w.ImgRelease = Picture(root, "ReleaseIcon", {320, 0}, {60, 60});
    w.TxtRelease = Label(root, "Release", {420, 0}, {160, 60});
    // Fetched once while the row is built and handed over ready-made with the other widgets.
    w.DiaIcon = Selvora::Scripts::Ui::ItemSprites::Get("Sprites/Dias", std::string("dia"));
    root.AddComponent<Ui::WorkListRow>()->SetWidgets(w);
}

// The two requirement blocks, "ReleaseCount" and "ReleaseValue", are passed as whole frames, so
// the component can show or hide each with everything in it.
void WorkReleaseDetail(engine::GameObject& root) {
    auto& panel = Popup<Ui::WorkReleaseDetail>(root);
    Ui::WorkReleaseDetail::Widgets w;
    w.TxtTitle = Label(root, "Title", {0, 580});
    w.TxtMessage = Label(root, "Message", {0, 480}, {860, 120});
    w.TxtWorkName = Label(root, "WorkName", {0, 360});
    w.TxtWorkType = Label(root, "WorkType", {0, 280});
    w.TxtWorkTime = Label(root, "WorkTime", {0, 200});
    w.TxtWorkReward = Label(root, "WorkReward", {0, 120});
    auto& count = Child(root, "ReleaseCount", {0, -60}, {860, 160});
    w.FrameReleaseCount = &count;
    // "Prev" and "Arrow" are handed over on their own, which lets the component drop them and keep
    // "Next"; that last frame is reached only through its icons.
    w.FrameReleaseCountPrev = &Child(count, "Prev", {-250, 0}, {300, 140});
    w.FrameReleaseCountArrow = &Child(count, "Arrow", {0, 0}, {100, 100});
    auto& next = Child(count, "Next", {250, 0}, {300, 140});
    // Fills both icon lists in step, so the same index is the same place before and after. The
    // four icons stand at x = -90, -30, 30 and 90 inside their own frame.
    for (int i = 0; i < 4; ++i) {
        w.ImgBeforeIcons.push_back(Picture(*w.FrameReleaseCountPrev, "Before" + std::to_string(i), {-90.0f + 60.0f * i, 0}, {50, 50}));
        w.ImgAfterIcons.push_back(Picture(next, "After" + std::to_string(i), {-90.0f + 60.0f * i, 0}, {50, 50}));
    }
    auto& value = Child(root, "ReleaseValue", {0, -260}, {600, 100});
    w.FrameReleaseValue = &value;
    // The money and dia icons lie on the same spot, because the amount beside them is in one
    // currency or the other.
    w.ImgMoneyIcon = Picture(value, "MoneyIcon", {-200, 0}, {80, 80});
    w.ImgDiaIcon = Picture(value, "DiaIcon", {-200, 0}, {80, 80});
    w.TxtReleaseValue = Label(value, "Value", {60, 0}, {300, 80});
    panel.SetWidgets(w);
}

// Opens like the other staff scenes: canvas, camera, then the title bar if its template is there.
// The bar is only named and not kept in the widgets, so its name is the way to find it.
void Work(engine::Scene) {
    auto& root = engine::GameObject::Create("WorkScene");
    CameraCanvas(root, 0);
    SceneCamera(root);
    if (const auto* bar = LoadStaff(Content::Shell::Panels::SceneTitleBarPath))
        engine::Instantiate(*bar, &root.transform()).SetName("SceneTitleBar");
    Scene::WorkScene::Widgets w;
    // The cells repeat the size of WorkListRow; seven of them take 1400 of the 1500 height.
    w.ContentsParent = &Rows(root, "Contents", {0, -100}, {1000, 1500}, {1000, 200}).transform();
    w.WorkListRow = LoadStaff(WorkListRowPath);
    w.WorkDetailParent = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    w.WorkReleaseDetail = LoadStaff(WorkReleaseDetailPath);
    root.AddComponent<Scene::WorkScene>()->SetWidgets(w);
}

// One before-and-after pair of texts, 100 high, which fits the 120 high "Update" holder of
// StaffUpdateDetail.
void StaffUpdateRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({800, 100});
    root.AddComponent<Ui::StaffUpdateRow>()->SetWidgets(Label(root, "Prev", {-200, 0}, {300, 80}),
                                                        Label(root, "Next", {200, 0}, {300, 80}));
}

// Shares its 800 by 120 size with the element cells in StaffUpdateDetail.
void ElementRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({800, 120});
    root.AddComponent<Ui::ElementRow>()->SetWidgets(Picture(root, "Icon", {-300, 0}, {100, 100}),
                                                    Label(root, "Hold", {0, 0}, {200, 80}),
                                                    Label(root, "Need", {200, 0}, {200, 80}));
}

// Both row templates are loaded here, so RegisterStaff lists them ahead of this popup.
void StaffUpdateDetail(engine::GameObject& root) {
    auto& panel = Popup<Ui::StaffUpdateDetail>(root);
    Ui::StaffUpdateDetail::Widgets w;
    w.TxtTitle = Label(root, "Title", {0, 580});
    w.TxtMessage = Label(root, "Message", {0, 480}, {860, 120});
    w.Summary = Summary(root, "StaffSimpleData", {0, 300}, {});
    w.StaffUpdateContentParent = &Child(root, "Update", {0, 120}, {800, 120}).transform();
    w.StaffUpdateRow = LoadStaff(StaffUpdateRowPath);
    // The list lies inside this object, so hiding "Element" hides the rows too, whatever number
    // was added. Three rows of 120 fit in its height of 400.
    auto& elements = Child(root, "Element", {0, -200}, {860, 400});
    w.ObjElement = &elements;
    w.ElementContentParent = &Rows(elements, "Contents", {0, 0}, {860, 400}, {800, 120}).transform();
    w.ElementRow = LoadStaff(ElementRowPath);
    panel.SetWidgets(w);
}

// The detail is a child object with its own component, filled before the scene component receives
// it. The update popup is only a template here; "MenuCanvas" is the parent meant for it.
void StaffDetailScreen(engine::Scene) {
    auto& root = engine::GameObject::Create("StaffDetailScene");
    CameraCanvas(root, 0);
    SceneCamera(root);
    if (const auto* bar = LoadStaff(Content::Shell::Panels::SceneTitleBarPath))
        engine::Instantiate(*bar, &root.transform()).SetName("SceneTitleBar");
    auto& panelObject = Child(root, "StaffDetail", {0, -100}, {1000, 1500});
    Ui::StaffDetail::Widgets d;
    // The one summary built with switches other than the defaults: the detail mode is on and the
    // small icon is off.
    d.Stats.Summary = Summary(panelObject, "StaffSimpleData", {0, 550}, {.StaffDetail = true, .UseSmallIcon = false});
    d.Stats.TxtDescription = Label(panelObject, "Description", {0, 380}, {900, 120});
    const char* stats[] = {"Power", "Intel", "Charm", "Tech"};
    // These arrays hold the addresses of the fields in d, so the loop below writes straight into
    // the struct. All of them must keep the order of the stats array; a swap in one would attach a
    // label or button to the wrong stat without a compile error.
    ui::RichText** values[] = {&d.Stats.TxtPowerValue, &d.Stats.TxtIntelValue, &d.Stats.TxtCharmValue, &d.Stats.TxtTechValue};
    ui::RichText** levels[] = {&d.Stats.InputPowerLv, &d.Stats.InputIntelLv, &d.Stats.InputCharmLv, &d.Stats.InputTechLv};
    ui::Button** buttons[] = {&d.BtnPowerLvUp, &d.BtnIntelLvUp, &d.BtnCharmLvUp, &d.BtnTechLvUp};
    // For i = 1 this makes "IntelValue", "IntelLv" and "btnIntelLvUp" at y = 220 - 130 = 90. The
    // other lines stand at 220, -40 and -170.
    for (int i = 0; i < 4; ++i) {
        const float y = 220.0f - 130.0f * static_cast<float>(i);
        *values[i] = Label(panelObject, std::string(stats[i]) + "Value", {-250, y}, {300, 80});
        *levels[i] = Label(panelObject, std::string(stats[i]) + "Lv", {100, y}, {200, 80});
        *buttons[i] = Button(panelObject, std::string("btn") + stats[i] + "LvUp", {350, y}, {200, 100});
    }
    d.TxtWorkStatus = Label(panelObject, "WorkStatus", {0, -380});
    d.BtnLvUp = Button(panelObject, Names::LevelUp, {0, -560});
    // Depends on the "Text" child that Button makes, and on that child having a RichText. It gives
    // the component access to the caption, so the wording can change.
    d.BtnLvUpText = d.BtnLvUp->transform().Find("Text")->GetComponent<ui::RichText>();
    auto* staffDetail = panelObject.AddComponent<Ui::StaffDetail>();
    // Must come after the loop and the lines above, since d has to be complete when it is handed
    // over.
    staffDetail->SetWidgets(d);
    Scene::StaffDetailScene::Widgets w;
    w.StaffDetail = staffDetail;
    w.StaffUpdateDetail = LoadStaff(StaffUpdateDetailPath);
    w.ContentsParent = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    root.AddComponent<Scene::StaffDetailScene>()->SetWidgets(w);
}

// The toggle sits on the row itself, so a tap anywhere on it selects the member. No group is set
// here, because a template cannot know its list; PuzzleStaffSelect passes the group to the list
// component.
void PuzzleStaffListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 180});
    root.AddComponent<ui::Image>();
    Ui::StaffSelectListRow::Widgets w;
    w.Toggle = root.AddComponent<ui::Toggle>();
    w.ImgStaff = Picture(root, "Staff", {-400, 0}, {140, 140});
    w.TxtName = Label(root, "Name", {-100, 40}, {400, 60});
    w.TxtRare = Label(root, "Rare", {-100, -40}, {120, 60});
    w.TxtLv = Label(root, "Level", {60, -40}, {120, 60});
    auto& selected = Child(root, "Selected", {420, 0}, {80, 80});
    selected.SetActive(false);
    w.ObjSelected = &selected;
    // The overlay of a resting member takes its clicks: they reach the recovery offer.
    auto& resting = Child(root, "NoSelected", {0, 0}, {1000, 180});
    w.BtnNoSelected = Button(resting, "RecoveryButton", {0, 0}, {1000, 180});
    w.TxtRecoveryTimer = Label(resting, "RecoveryTimer", {300, 0}, {200, 60});
    // The button and the timer are children of the overlay, so this hides them as well, and a
    // rested member's row is free to take the taps.
    resting.SetActive(false);
    w.ObjNoSelected = &resting;
    root.AddComponent<Ui::StaffSelectListRow>()->SetWidgets(w);
}

// Two scene components share this root: PuzzleStaffSelectScene is added without widgets, while
// PuzzleStaffSelector receives the list and the two buttons.
void PuzzleStaffSelect(engine::Scene) {
    auto& root = engine::GameObject::Create("PuzzleStaffSelectScene");
    CameraCanvas(root, 0);
    SceneCamera(root);
    root.AddComponent<Scene::PuzzleStaffSelectScene>();
    if (const auto* bar = LoadStaff(Content::Shell::Panels::SceneTitleBarPath))
        engine::Instantiate(*bar, &root.transform()).SetName("SceneTitleBar");
    auto& listObject = Child(root, "StaffSelectList", {0, 0}, {1000, 1400});
    auto& contents = Rows(listObject, "Contents", {0, 0}, {1000, 1400}, {1000, 180});
    // The group lives on the rows' parent and is given to the list together with the row template,
    // so that rows made later can join it.
    auto* group = contents.AddComponent<ui::ToggleGroup>();
    auto* list = listObject.AddComponent<Ui::StaffSelectList>();
    list->SetWidgets(&contents.transform(), LoadStaff(PuzzleStaffListRowPath), group);
    // Above the footer, which draws over the scene.
    auto* start = Button(root, Names::Battle, {0, -690});
    // The start button begins hidden with the empty one visible at the same place, so the screen
    // opens in the state where nothing can be started yet.
    start->gameObject().SetActive(false);
    auto* empty = Button(root, "btnEmpty", {0, -690});
    root.AddComponent<Scene::PuzzleStaffSelector>()->SetWidgets(list, start, empty);
    // No pointer to this holder is kept, so its name must stay as it is for code that looks it up.
    Child(root, "MenuCanvas", {0, 0}, {1080, 1920});
}

// Both item lists use cells of 200 by 240, five to a line. "GetContents" is 500 high and holds two
// lines (480), "DoubleUpContents" with 300 holds one.
void PuzzleResult(engine::Scene) {
    auto& root = engine::GameObject::Create(Names::PuzzleResultScene);
    CameraCanvas(root, 0);
    SceneCamera(root);
    Scene::PuzzleResultScene::Widgets w;
    w.TxtEnemyValue = Label(root, "EnemyValue", {0, 600});
    w.GetContentsParent = &Rows(root, "GetContents", {0, 200}, {1000, 500}, {200, 240}).transform();
    // The item row and the video popup come from the shell's panels and are not registered by
    // RegisterStaff, so those registrations have to be in place as well.
    w.GetItemRow = LoadStaff(Content::Shell::Panels::GetItemRowPath);
    w.TxtAdResult = Label(root, "AdResult", {0, -100});
    w.DoubleUpContentsParent = &Rows(root, "DoubleUpContents", {0, -300}, {1000, 300}, {200, 240}).transform();
    w.BtnVideo = Button(root, "VideoButton", {250, -640});
    w.VideoPanel = LoadStaff(Content::Shell::RewardPanels::PuzzleResultRewardVideoPanelPath);
    w.BtnBack = Button(root, Names::BackButton, {-250, -640});
    w.MenuCanvas = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    root.AddComponent<Scene::PuzzleResultScene>()->SetWidgets(w);
}

// The hub of the staff templates: it loads the row and the five popups that the scene component
// opens, with "StaffMenuParent" as their common parent.
void Staff(engine::Scene) {
    auto& root = engine::GameObject::Create("StaffScene");
    CameraCanvas(root, 0);
    SceneCamera(root);
    if (const auto* bar = LoadStaff(Content::Shell::Panels::SceneTitleBarPath))
        engine::Instantiate(*bar, &root.transform()).SetName("SceneTitleBar");
    Scene::StaffScene::Widgets w;
    // The cells match StaffListRow's 1000 by 220; six rows take 1320 of the 1500 height.
    w.ContentsParent = &Rows(root, "Contents", {0, -100}, {1000, 1500}, {1000, 220}).transform();
    w.StaffListRow = LoadStaff(StaffListRowPath);
    w.StaffMenuParent = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    w.WorkSetList = LoadStaff(WorkSetListPath);
    w.WorkSetDetail = LoadStaff(WorkSetDetailPath);
    w.WorkResultDetail = LoadStaff(WorkResultDetailPath);
    w.StaffUseItemDetail = LoadStaff(StaffUseItemDetailPath);
    w.StaffRewardVideoPanel = LoadStaff(StaffRewardVideoPanelPath);
    root.AddComponent<Scene::StaffScene>()->SetWidgets(w);
}

}  // namespace

// Called from Register in Club.cpp. Each row is registered before the popup that loads it, for
// example WorkSetListRow before WorkSetList; keep to that order when adding a pair.
void RegisterStaff(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(StaffListRowPath, StaffListRow);
    resources.RegisterTemplate(WorkSetListRowPath, WorkSetListRow);
    resources.RegisterTemplate(WorkSetListPath, WorkSetList);
    resources.RegisterTemplate(WorkSetDetailPath, WorkSetDetail);
    resources.RegisterTemplate(WorkResultRowPath, WorkResultRow);
    resources.RegisterTemplate(WorkResultDetailPath, WorkResultDetail);
    resources.RegisterTemplate(StaffUseItemDetailPath, StaffUseItemDetail);
    resources.RegisterTemplate(StaffRewardVideoPanelPath, StaffRewardVideoPanel);
    resources.RegisterTemplate(SortPanelPath, SortPanel);
    resources.RegisterTemplate(WorkListRowPath, WorkListRow);
    resources.RegisterTemplate(PuzzleStaffListRowPath, PuzzleStaffListRow);
    resources.RegisterTemplate(StaffUpdateRowPath, StaffUpdateRow);
    resources.RegisterTemplate(ElementRowPath, ElementRow);
    resources.RegisterTemplate(StaffUpdateDetailPath, StaffUpdateDetail);
    resources.RegisterTemplate(WorkReleaseDetailPath, WorkReleaseDetail);
}

// Kept apart from RegisterStaff and called on its own in RegisterAll. The names are derived from
// the scene enum, so code that opens a scene by the same enum value arrives at the same name.
void RegisterStaffScenes(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Staff), Staff);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Work), Work);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_StaffDetail), StaffDetailScreen);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_PuzzleStaffSelect), PuzzleStaffSelect);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_PuzzleResult), PuzzleResult);
}

}  // namespace Content::Club
