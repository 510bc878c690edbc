/*
 * Runs the loads of AssetManager against a small content folder built for each test, and checks
 * what they emit, how they end and what they log. A load is an observable that does nothing until
 * subscribed; Run subscribes, advances frames until it ends and returns the outcome. Log levels
 * carry meaning here: info lines mark requests to the content, warnings mark names without
 * content, and error lines mark refused unsafe names. The fixture also provides one master
 * character, which the voice and model tests look up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/utility/AssetManager.h"
#include "platform/engine/objects/Transform.h"
#include "tests/game/data/manager/DataTest.h"
#include "tests/platform/scenario/ScenarioContent.h"

namespace Selvora::Scripts::Utility {
namespace {

// One run of a load: what it emitted, and how it ended.
template <class T>
struct Outcome {
    // Everything emitted, in order, so a test can also see that a load emitted just once.
    std::vector<T> values;
    // Stays empty unless the load failed. If completed is false as well, the load did not end
    // within the frames it was given.
    std::string error;
    bool completed = false;
};

class AssetManagerTest : public Testing::DataTest {
protected:
    // The base set-up comes first, because the content folder is created under its DataPath().
    void SetUp() override {
        DataTest::SetUp();
        // Maps each path to the kind of object found there. "a_sound" is an AudioClip inside a
        // picture folder on purpose, for the test of the wrong kind.
        content_ = std::make_unique<scenario::testing::ScenarioContent>(
            DataPath() / "content",
            std::map<std::string, std::string>{
                {"SelvoraProject/Sound/Voice/mito/common_common_smto_017.wav", "AudioClip"},
                {"SelvoraProject/Sound/Voice/mito/still_voice_01.wav", "AudioClip"},
                {"SelvoraProject/Sound/BGM/Home_Main", "AudioClip"},
                {"SelvoraProject/Texture/Event/mito/still_01", "Texture"},
                {"SelvoraProject/Texture/Event/mito/a_sound", "AudioClip"},
                {"SelvoraProject/Texture/CostumeThumbnail/A01.png", "Texture"},
                {"SelvoraProject/Texture/Character/Mito", "Object"},
            });
        // The Spell "mito" matches the voice folder above and the PrefabName "Mito" matches the
        // model under Character.
        SetMaster({{"Characters", {R"({"ID":1,"Spell":"mito","PrefabName":"Mito"})"}}});
    }
    void TearDown() override {
        // Released before the base tears down, in the reverse order of the set-up.
        content_.reset();
        DataTest::TearDown();
    }

    template <class T>
    Outcome<T> Run(const rx::Observable<T>& load) {
        Outcome<T> outcome;
        // The callbacks write into the local outcome by reference, so they must not run after this
        // function returns.
        auto subscription = load.Subscribe([&](const T& value) { outcome.values.push_back(value); },
                                           [&](std::exception_ptr error) {
                                               try {
                                                   // Rethrowing is the way to get at the message inside
                                                   // an exception_ptr.
                                                   std::rethrow_exception(error);
                                               } catch (const std::exception& e) {
                                                   outcome.error = e.what();
                                               }
                                           },
                                           [&] { outcome.completed = true; });
        // Results may arrive on a later frame. The loop stops as soon as the load ends, and the
        // limit of five keeps a load that never ends from hanging the test.
        for (int i = 0; i < 5 && !outcome.completed && outcome.error.empty(); ++i) RunFrames(1);
        return outcome;
    }

    std::unique_ptr<scenario::testing::ScenarioContent> content_;
};

TEST_F(AssetManagerTest, EachLoadAsksForItsPath) {
    // The caller gives the name without its extension; the content holds "still_voice_01.wav".
    // Music and stills, below, are stored without one.
    const auto voice = Run(AssetManager::LoadingVoiceAsObservable("mito/still_voice_01"));
    ASSERT_EQ(voice.values.size(), 1u);
    EXPECT_NE(voice.values[0], nullptr);
    EXPECT_TRUE(voice.completed);

    EXPECT_EQ(Run(AssetManager::LoadingBgmAsObservable("Home_Main")).values.size(), 1u);
    EXPECT_EQ(Run(AssetManager::LoadingStillAsObservable("mito/still_01")).values.size(), 1u);

    const auto thumbnail = Run(AssetManager::LoadingAvatarAsObservable("A01"));
    ASSERT_EQ(thumbnail.values.size(), 1u);
    EXPECT_TRUE(thumbnail.completed);
    // The log shows the full path that was asked for, so the test covers how "A01" gets its folder
    // and its ".png".
    EXPECT_TRUE(LogContains("SelvoraProject/Texture/CostumeThumbnail/A01.png"));

    // The clip's path is put together from the voice code and the character: the folder is "mito"
    // and the file is common_common_smto_017.wav.
    const auto clip = Run(AssetManager::LoadingVoiceSeAsObservable(Nuvela::VoiceSe::Code::Title_Nuvela,
                                                                   NuvelaData::MasterCharacterData(1).get()));
    EXPECT_EQ(clip.values.size(), 1u);
    EXPECT_TRUE(LogContains("SelvoraProject/Sound/Voice/mito/common_common_smto_017.wav"));
}

TEST_F(AssetManagerTest, EachSubscriptionLoadsAnew) {
    // Only builds the observable. Each of the two runs below then logs its own request, so a
    // result shared between subscribers would leave one line instead of two.
    const auto load = AssetManager::LoadingAvatarAsObservable("A01");
    EXPECT_TRUE(LogTexts(engine::LogType::Info).empty());  // nothing before a subscriber
    EXPECT_TRUE(Run(load).completed);
    EXPECT_TRUE(Run(load).completed);
    EXPECT_EQ(LogTexts(engine::LogType::Info).size(), 2u);
}

TEST_F(AssetManagerTest, TheCharacterModelIsPlacedAtTheSceneRoot) {
    const auto made = Run(
        AssetManager::LoadingCharacterAsObservable(NuvelaData::MasterCharacterData(1)->ModelName().value()));
    ASSERT_EQ(made.values.size(), 1u);
    engine::GameObject* character = made.values[0].Get();
    // The checks below dereference the pointer, so a null one has to end the test here.
    ASSERT_NE(character, nullptr);
    const engine::Transform& transform = character->transform();
    EXPECT_EQ(transform.parent(), nullptr);
    EXPECT_EQ(transform.localPosition(), (engine::Vector3{0, -10, 0}));
    EXPECT_EQ(transform.localScale(), (engine::Vector3{10, 10, 10}));
    // Compared with a tolerance, since an angle taken back from a stored rotation carries rounding
    // error.
    EXPECT_NEAR(transform.localEulerAngles().y, 180, 1e-3);
    EXPECT_EQ(transform.childCount(), 2);  // the model's tree
}

TEST_F(AssetManagerTest, NothingOfTheWantedKindIsObjectIsNull) {
    // Missing content, and a sound where a picture is wanted.
    EXPECT_EQ(Run(AssetManager::LoadingStillAsObservable("mito/still_99")).error, "object is null");
    // The content exists but is of the wrong kind, and the error is the same as for missing
    // content, so a subscriber cannot tell the two apart.
    EXPECT_EQ(Run(AssetManager::LoadingStillAsObservable("mito/a_sound")).error, "object is null");
    EXPECT_EQ(Run(AssetManager::LoadingCharacterAsObservable("Absent")).error, "object is null");
}

// What a master row of another world names and this build does not ship: one warning naming it,
// no error line, and the load ends as a missing one does. An unsafe name stays an error.
TEST_F(AssetManagerTest, ContentTheBuildDoesNotShipIsOneWarningAndUnsafeNamesStayErrors) {
    // A case fills in either picture or clip and leaves the other empty, because the two kinds of
    // load have different result types.
    struct Case {
        const char* what;
        std::function<rx::Observable<AssetManager::Picture>()> picture;
        std::function<rx::Observable<AssetManager::Clip>()> clip;
        const char* warned;  // nullptr: an error line instead
        const char* error;
    };
    // The empty name is the mixed case: it ends with the same error as an unsafe name but logs a
    // warning, since a row that names nothing is treated as having no content. "../secret" ends
    // with that error too, yet logs an error line.
    const Case cases[] = {
        {"still", [] { return AssetManager::LoadingStillAsObservable("miu/still_16"); }, nullptr,
         "AssetManager: SelvoraProject/Texture/Event/miu/still_16 has no sample content: miu/still_16", "object is null"},
        {"thumbnail", [] { return AssetManager::LoadingAvatarAsObservable("Z99"); }, nullptr,
         "has no sample content: Z99", "object is null"},
        {"voice", nullptr, [] { return AssetManager::LoadingVoiceAsObservable("miu/voice_16"); },
         "has no sample content: miu/voice_16", "object is null"},
        {"no name", nullptr, [] { return AssetManager::LoadingVoiceAsObservable(""); },
         "the row names none (no sample content)", "the name would leave the content root"},
        {"unsafe", nullptr, [] { return AssetManager::LoadingVoiceAsObservable("../secret"); }, nullptr,
         "the name would leave the content root"},
    };
    for (const Case& c : cases) {
        ClearLog();
        // An empty std::function tests as false, which selects the load that the case did fill in.
        const std::string error = c.picture ? Run(c.picture()).error : Run(c.clip()).error;
        EXPECT_EQ(error, c.error) << c.what;
        const auto warnings = LogTexts(engine::LogType::Warning);
        const auto errors = LogTexts(engine::LogType::Error);
        if (c.warned == nullptr) {
            EXPECT_EQ(errors.size(), 1u) << c.what;
            EXPECT_TRUE(warnings.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
        EXPECT_TRUE(errors.empty()) << c.what << ": " << (errors.empty() ? "" : errors[0]);
    }
}

TEST_F(AssetManagerTest, NamesThatWouldLeaveTheirRootAreRefused) {
    // "mito/../../x" starts inside the folder and then climbs out of it, and the backslash is
    // refused as well as the slash forms. The last name is built with an explicit length of 5,
    // because a plain literal would end at the zero byte and leave the harmless "mi".
    const std::string names[] = {
        "", "../secret", "mito/../../x", "/etc/passwd", "mito\\still_01", "..", std::string("mi\0to", 5)};
    for (const std::string& name : names) {
        ClearLog();
        const auto outcome = Run(AssetManager::LoadingVoiceAsObservable(name));
        EXPECT_EQ(outcome.error, "the name would leave the content root") << name;
        EXPECT_TRUE(LogContains("AssetManager: refused a name that would leave SelvoraProject/Sound/Voice"))
            << name;
        EXPECT_TRUE(LogTexts(engine::LogType::Info).empty()) << name;  // nothing asked of the content
    }
    // A voice of no featured character has no name to load.
    const auto stranger = ReadRow<VxModule::Database::Character>(R"({"ID":9,"SelectablePeriod":0})");
    // The row has no Spell to build a path from. Only the presence of an error is checked, not its
    // wording.
    EXPECT_FALSE(Run(AssetManager::LoadingVoiceSeAsObservable(Nuvela::VoiceSe::Code::Title_Nuvela, &stranger))
                     .error.empty());
}

}  // namespace
}  // namespace Selvora::Scripts::Utility
