#pragma once

// The names of the objects that the tutorial finds by name and that the screens' content makes.
// A name is a contract between two features that never include each other, so it is written once
// here: the content names the object with it, the tutorial's steps look the object up by it.
// Arrays rather than string_views: each converts to const char*, std::string and string_view alike.
namespace Selvora::Scripts::ObjectNames {

// Buttons
inline constexpr char BackButton[] = "BackButton";        // the title bar's back button
inline constexpr char ReceiptButton[] = "ReceiptButton";  // a mission or present row's receipt
inline constexpr char Enter[] = "btnEnter";               // a detail's enter, the club base's Enter
inline constexpr char Done[] = "btnDone";                 // the atelier detail's make button
inline constexpr char Calling[] = "btnCalling";           // the call button
inline constexpr char LevelUp[] = "btnLevelUP";           // a level-up button
inline constexpr char Change[] = "btnChange";             // a work set's change button
inline constexpr char Battle[] = "btnBattle";             // the puzzle staff select's start
inline constexpr char Yes[] = "Button_Yes";               // a yes/no dialog's yes
inline constexpr char IconButton[] = "IconButton";        // a staff row's icon

// The town hub's scene-move buttons; the tutorial's targets of the same names point at them.
inline constexpr char FellowButton[] = "FellowButton";
inline constexpr char AtelierButton[] = "AtelierButton";
inline constexpr char PatrolButton[] = "PatrolButton";
inline constexpr char WorkButton[] = "WorkButton";
inline constexpr char PuzzleButton[] = "PuzzleButton";
inline constexpr char CosBaseButton[] = "CosBaseButton";

// The footer's tabs the tutorial switches.
inline constexpr char HomeTab[] = "Home";
inline constexpr char AkibaTab[] = "Akiba";

// Panels and rows (instantiated from templates, hence "(Clone)")
inline constexpr char AtelierDetail[] = "AtelierDetail";
inline constexpr char StaffListRow[] = "StaffListRow(Clone)";
inline constexpr char WorkSetListRow[] = "WorkSetListRow(Clone)";
inline constexpr char WorkListRow[] = "WorkListRow(Clone)";
inline constexpr char WorkResultDetail[] = "WorkResultDetail(Clone)";
inline constexpr char StaffUseItemDetail[] = "StaffUseItemDetail(Clone)";
inline constexpr char StaffUpdateDetail[] = "StaffUpdateDetail(Clone)";
inline constexpr char LevelUpPanel[] = "LevelUpPanel(Clone)";
inline constexpr char PuzzleStaffListRow[] = "PuzzleStaffListRow(Clone)";
inline constexpr char ItemTimerFrame[] = "ItemTimerFrame";  // the call's timer, then its normal frame
inline constexpr char NormalFrame[] = "NormalFrame";
inline constexpr char PuzzleResultScene[] = "PuzzleResultScene";
inline constexpr char Walker[] = "SdActor(Clone)";  // a patrol's walking enemy

}  // namespace Selvora::Scripts::ObjectNames
