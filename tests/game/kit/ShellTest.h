#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/facade/NuvelaData.h"
#include "platform/engine/resources/Resources.h"
#include "game/data/users/UserData.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::Testing {

// What shell tests add to the data rows: a whole profile merged in one call and a language table
// whose texts are "<key> text". Stateless: a fixture takes it beside its engine harness and calls
// RegisterLanguage once its engine is made.
struct ShellRows {
    struct Profile {
        std::string Name = "Player";
        std::int32_t Money = 0;
        std::int32_t DiaToll = 0;
        std::int32_t DiaFree = 0;
        std::int32_t CharaTicket = 0;
        std::string TicketConsumptionTime;  // "" for none
        std::int32_t TutorialFlg = 99;
    };

    static void RegisterLanguage(engine::Engine& engine) {
        engine.Resources().RegisterText(std::string(scenario::LanguageManager::TablePath), Language());
    }

    // Every key a shell test shows has a text that names it.
    static std::string Language() {
        boost::json::object texts;
        for (const char* key :
             {"Ok", "Back", "Home", "Akibahara", "Menu", "Cancel", "Yes", "Confirm", "Detail", "ChapterTitle",
              "Message_EmptyItemToShop", "Message_EmptyCafeTicketToShop", "Message_EmptyDiaToShop", "Receipt",
             "Message_ReceiptComp"}) {
            texts[key] = {{"Japanese", std::string(key) + " text"}};
        }
        texts["ChapterTitle"] = {{"Japanese", "Chapter {0}"}};
        texts["Message_BoughtItem"] = {{"Japanese", "Bought {0}"}};
        boost::json::object table;
        table["Languages"] = boost::json::array{"Japanese"};
        table["Texts"] = std::move(texts);
        return boost::json::serialize(table);
    }

    static void SetProfile(const Profile& profile) {
        boost::json::object user{{"ID", 1},
                                 {"Uid", "uid"},
                                 {"Name", profile.Name},
                                 {"CharacterID", 1},
                                 {"UrageCharacterID", 1},
                                 {"DiaToll", profile.DiaToll},
                                 {"DiaFree", profile.DiaFree},
                                 {"Money", profile.Money},
                                 {"CharaTicket", profile.CharaTicket},
                                 {"TicketConsumptionTime", profile.TicketConsumptionTime},
                                 {"PuzzleNum", 0},
                                 {"PuzzleConsumptionTime", ""},
                                 {"OnetimeToken", "token"},
                                 {"TutorialFlg", profile.TutorialFlg}};
        DataRows::User().Set(VxModule::Database::Users::UserData(RecordRows::Parse(boost::json::serialize(user))));
    }

    static void SetTutorialFlag(std::int32_t flag) {
        Profile profile;
        profile.TutorialFlg = flag;
        SetProfile(profile);
    }
};

// The data fixture with the shell rows, the language table and the sound device that records
// what would be heard.
class ShellTest : public qx::testing::EngineTest, protected RecordRows, protected DataRows, protected ShellRows {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterDataManager(GetEngine());
        RegisterLanguage(GetEngine());
    }

    audio::AudioOutput audio_;
};

}  // namespace Selvora::Testing
