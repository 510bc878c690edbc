#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/reflection/EnumEntry.h"
#include "platform/lang/Object.h"

namespace engine {
class AsyncOperation;
class Scene;
}

// The one catalogue of the game's screens: every move names its target by the scene path taken from
// here, and the navigation reports scenes by the same paths. A path is "Assets/Selvora/Scenes/" + the
// short name + the engine's scene-file extension; the enumeration's numbers are stored in scene
// content, so they never change. The stage half mirrors it over an empty list: the game has none.
class SceneInfo {
public:
    SceneInfo() = delete;

    static constexpr std::size_t SceneCount = 43;
    static constexpr std::string_view Folder = "Assets/Selvora/Scenes/";

    // The name of a value is its path below "Assets/" without the extension, '/' made '_'.
    enum class SceneEnum : std::int32_t {
        Selvora_Scenes_Initialize = 0,
        Selvora_Scenes__Empty = 1,
        Selvora_Scenes_Title = 2,
        Selvora_Scenes_Home = 3,
        Selvora_Scenes_Profile = 4,
        Selvora_Scenes_Notice = 5,
        Selvora_Scenes_Present = 6,
        Selvora_Scenes_Mission = 7,
        Selvora_Scenes_AR = 8,
        Selvora_Scenes_Shop = 9,
        Selvora_Scenes_DressUp = 10,
        Selvora_Scenes_Akiba = 11,
        Selvora_Scenes_Gacha = 12,
        Selvora_Scenes_Menu = 13,
        Selvora_Scenes_Atelier = 14,
        Selvora_Scenes_CosBase = 15,
        Selvora_Scenes_CosPlayerList = 16,
        Selvora_Scenes_PuzzleStaffSelect = 17,
        Selvora_Scenes_Puzzle = 18,
        Selvora_Scenes_PuzzleResult = 19,
        Selvora_Scenes_TapGame = 20,
        Selvora_Scenes_Work = 21,
        Selvora_Scenes_Staff = 22,
        Selvora_Scenes_ShopPresent = 23,
        Selvora_Scenes_ShopStaff = 24,
        Selvora_Scenes_StaffDetail = 25,
        Selvora_Scenes_ShopDress = 26,
        Selvora_Scenes_ShopCredit = 27,
        Selvora_Scenes_ShopItem = 28,
        Selvora_Scenes_Item = 29,
        Selvora_Scenes_Scenario = 30,
        Selvora_Scenes_Message = 31,
        Selvora_Scenes_Character = 32,
        Selvora_Scenes_CharacterView = 33,
        Selvora_Scenes_TutorialName = 34,
        Selvora_Scenes_TutorialCharaSelect = 35,
        Selvora_Scenes_PlayStory = 36,
        Selvora_Scenes_GachaProduction = 37,
        Selvora_Scenes_GachaResult = 38,
        Selvora_Scenes_Tutorial = 39,
        Selvora_Scenes_Exchange = 40,
        Selvora_Scenes_ExchangeItem = 41,
        Selvora_Scenes_GachaList = 42,
    };
    enum class StageEnum : std::int32_t {};

    friend constexpr std::array<Dravo::EnumEntry<SceneEnum>, SceneCount> EnumEntries(SceneEnum) {
        return {{
                 {SceneEnum::Selvora_Scenes_Initialize, "Selvora_Scenes_Initialize"},
                 {SceneEnum::Selvora_Scenes__Empty, "Selvora_Scenes__Empty"},
                 {SceneEnum::Selvora_Scenes_Title, "Selvora_Scenes_Title"},
                 {SceneEnum::Selvora_Scenes_Home, "Selvora_Scenes_Home"},
                 {SceneEnum::Selvora_Scenes_Profile, "Selvora_Scenes_Profile"},
                 {SceneEnum::Selvora_Scenes_Notice, "Selvora_Scenes_Notice"},
                 {SceneEnum::Selvora_Scenes_Present, "Selvora_Scenes_Present"},
                 {SceneEnum::Selvora_Scenes_Mission, "Selvora_Scenes_Mission"},
                 {SceneEnum::Selvora_Scenes_AR, "Selvora_Scenes_AR"},
                 {SceneEnum::Selvora_Scenes_Shop, "Selvora_Scenes_Shop"},
                 {SceneEnum::Selvora_Scenes_DressUp, "Selvora_Scenes_DressUp"},
                 {SceneEnum::Selvora_Scenes_Akiba, "Selvora_Scenes_Akiba"},
                 {SceneEnum::Selvora_Scenes_Gacha, "Selvora_Scenes_Gacha"},
                 {SceneEnum::Selvora_Scenes_Menu, "Selvora_Scenes_Menu"},
                 {SceneEnum::Selvora_Scenes_Atelier, "Selvora_Scenes_Atelier"},
                 {SceneEnum::Selvora_Scenes_CosBase, "Selvora_Scenes_CosBase"},
                 {SceneEnum::Selvora_Scenes_CosPlayerList, "Selvora_Scenes_CosPlayerList"},
                 {SceneEnum::Selvora_Scenes_PuzzleStaffSelect, "Selvora_Scenes_PuzzleStaffSelect"},
                 {SceneEnum::Selvora_Scenes_Puzzle, "Selvora_Scenes_Puzzle"},
                 {SceneEnum::Selvora_Scenes_PuzzleResult, "Selvora_Scenes_PuzzleResult"},
                 {SceneEnum::Selvora_Scenes_TapGame, "Selvora_Scenes_TapGame"},
                 {SceneEnum::Selvora_Scenes_Work, "Selvora_Scenes_Work"},
                 {SceneEnum::Selvora_Scenes_Staff, "Selvora_Scenes_Staff"},
                 {SceneEnum::Selvora_Scenes_ShopPresent, "Selvora_Scenes_ShopPresent"},
                 {SceneEnum::Selvora_Scenes_ShopStaff, "Selvora_Scenes_ShopStaff"},
                 {SceneEnum::Selvora_Scenes_StaffDetail, "Selvora_Scenes_StaffDetail"},
                 {SceneEnum::Selvora_Scenes_ShopDress, "Selvora_Scenes_ShopDress"},
                 {SceneEnum::Selvora_Scenes_ShopCredit, "Selvora_Scenes_ShopCredit"},
                 {SceneEnum::Selvora_Scenes_ShopItem, "Selvora_Scenes_ShopItem"},
                 {SceneEnum::Selvora_Scenes_Item, "Selvora_Scenes_Item"},
                 {SceneEnum::Selvora_Scenes_Scenario, "Selvora_Scenes_Scenario"},
                 {SceneEnum::Selvora_Scenes_Message, "Selvora_Scenes_Message"},
                 {SceneEnum::Selvora_Scenes_Character, "Selvora_Scenes_Character"},
                 {SceneEnum::Selvora_Scenes_CharacterView, "Selvora_Scenes_CharacterView"},
                 {SceneEnum::Selvora_Scenes_TutorialName, "Selvora_Scenes_TutorialName"},
                 {SceneEnum::Selvora_Scenes_TutorialCharaSelect, "Selvora_Scenes_TutorialCharaSelect"},
                 {SceneEnum::Selvora_Scenes_PlayStory, "Selvora_Scenes_PlayStory"},
                 {SceneEnum::Selvora_Scenes_GachaProduction, "Selvora_Scenes_GachaProduction"},
                 {SceneEnum::Selvora_Scenes_GachaResult, "Selvora_Scenes_GachaResult"},
                 {SceneEnum::Selvora_Scenes_Tutorial, "Selvora_Scenes_Tutorial"},
                 {SceneEnum::Selvora_Scenes_Exchange, "Selvora_Scenes_Exchange"},
                 {SceneEnum::Selvora_Scenes_ExchangeItem, "Selvora_Scenes_ExchangeItem"},
                 {SceneEnum::Selvora_Scenes_GachaList, "Selvora_Scenes_GachaList"}}};
    }
    friend constexpr std::array<Dravo::EnumEntry<StageEnum>, 0> EnumEntries(StageEnum) { return {}; }

    // Entry n is the path of the scene whose value is n.
    static const std::array<std::string, SceneCount>& SceneNames();
    static const std::array<std::string, 0>& StageNames();

    // The path of the value; lang::IndexOutOfRangeException outside 0 to 42.
    static const std::string& SceneName(SceneEnum value);
    // The value whose path equals the text exactly (case counts), or -1, which names no scene, for
    // any other text and for a missing one.
    static SceneEnum ToScene(std::optional<std::string_view> text);
    // Whether the engine scene's path is the value's.
    static bool IsEqualScene(SceneEnum value, const engine::Scene& scene);
    // Asks the engine itself, not scene flow (no hooks, fade or navigation event), to load the
    // empty scene `_Empty` alone, in place of every loaded scene; null, logged, when it is not
    // registered.
    static std::shared_ptr<engine::AsyncOperation> LoadEmptyScene();

    // The screens' one departure: moves to `scene` through the scene flow, unloading the current
    // one; the argument is what the target reads as its navigation argument (an empty text unless
    // the caller passes one; `lang::Object()` passes none).
    static void Move(SceneEnum scene, lang::Object argument = lang::Object::Make(std::string()));

    static const std::string& StageName(StageEnum value);
    static StageEnum ToStageScene(std::optional<std::string_view> text);
    static bool IsEqualStage(StageEnum value, const engine::Scene& scene);

private:
    // The short names in value order.
    static constexpr std::array<std::string_view, SceneCount> ShortNames = {
        "Initialize",
        "_Empty",
        "Title",
        "Home",
        "Profile",
        "Notice",
        "Present",
        "Mission",
        "AR",
        "Shop",
        "DressUp",
        "Akiba",
        "Gacha",
        "Menu",
        "Atelier",
        "CosBase",
        "CosPlayerList",
        "PuzzleStaffSelect",
        "Puzzle",
        "PuzzleResult",
        "TapGame",
        "Work",
        "Staff",
        "ShopPresent",
        "ShopStaff",
        "StaffDetail",
        "ShopDress",
        "ShopCredit",
        "ShopItem",
        "Item",
        "Scenario",
        "Message",
        "Character",
        "CharacterView",
        "TutorialName",
        "TutorialCharaSelect",
        "PlayStory",
        "GachaProduction",
        "GachaResult",
        "Tutorial",
        "Exchange",
        "ExchangeItem",
        "GachaList"};
};
