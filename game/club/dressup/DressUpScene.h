#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/club/characters/CharacterSelecterList.h"
#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "game/data/master/items/Avatar.h"
#include "game/data/shared/AppSettings.h"
#include "game/kit/dressup/Dressup.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/task/Task.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Scene {

// The dress-up screen: the owned costumes of the chosen type for the character picked, put on the
// character's model at each tap and kept as that character's stored outfit by Done. The tab at
// position i stands for costume type i + 1; every tab from the fifth on lists types 5 and above.
class DressUpScene : public engine::Component {
public:
    using AvatarType = Settings::AppSettings::AvatarType;

    // Set by the scene content. The row template's component carries the shop row's face.
    struct Widgets {
        Ui::CharacterSelecterList* CharacterSelecterList = nullptr;
        engine::Transform* DressContents = nullptr;
        const engine::Template* DressListRow = nullptr;
        std::vector<ui::Toggle*> TypeTabs;
        ui::Button* BtnDone = nullptr;
        Dressup::Dressup* Coordinate = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The type of the tab chosen: the first tab not interactable, Set while every tab is.
    std::int32_t WorkingSelectedAvatarType() const;
    // Whether a costume belongs in the lineup of the working type.
    bool CheckAvatarType(const VxModule::Database::Avatar& costume) const;

    const VxModule::Database::Held<VxModule::Database::Character>& SelectedCharacter() const {
        return _selectedCharacter;
    }
    // None before the first character has been restored.
    const rx::ReactiveProperty<AvatarType>* StagedAvatarType() const { return _stagedAvatarType.get(); }
    bool IsDoneReactive() const { return doneReactive_; }

private:
    // What the scene does when it wakes; run once its references are set.
    void Wake();
    void OnSelectCharacter(VxModule::Database::Held<VxModule::Database::Character> character);
    static task::Task<void> LoadCharacterAsync(engine::Handle<DressUpScene> self, std::uint64_t pick);
    void InstallClearRules();
    void CreateLineup();
    void OnClickCostume(const VxModule::Database::Held<VxModule::Database::Avatar>& costume);
    void OnClickDone();
    // Null once the screen is gone or a later character has been picked.
    static DressUpScene* Current(const engine::Handle<DressUpScene>& self, std::uint64_t pick);

    engine::Handle<Ui::CharacterSelecterList> _characterSelecterList;
    engine::Handle<engine::Transform> _dressContents;
    const engine::Template* _dressListRow = nullptr;
    std::vector<engine::Handle<ui::Toggle>> _typeTabs;
    engine::Handle<ui::Button> _btnDone;
    engine::Handle<Dressup::Dressup> _coordinate;

    VxModule::Database::Held<VxModule::Database::Character> _selectedCharacter;
    std::unique_ptr<rx::ReactiveProperty<AvatarType>> _stagedAvatarType;
    rx::CompositeDisposable _coodinateClearDisposable;
    std::unique_ptr<rx::CompositeDisposable> rowGroup_;
    bool doneReactive_ = false;
    bool wired_ = false;
    // Counts the character picks, so that a late answer for an earlier pick changes nothing.
    std::uint64_t picks_ = 0;
};

}  // namespace Selvora::Scripts::Scene
