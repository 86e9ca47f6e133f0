// The player's sound settings on the stadium's settings panel: the buttons, the store, and
// what the mix does with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/SoundSettings.h"
#include "scene/Stadium.h"
#include "tests/support/MixCapture.h"

namespace {

using engine::test::MixCapture;
using engine::test::Peak;

// One launch of the game on a store that lasts from launch to launch.
struct Launch {
    engine::Scene scene{4};
    game::SoundSettings* settings = nullptr;
    // Members are destroyed in reverse order, so this goes before the scene does. That is why the
    // destructor's body detaches it from the mixer first, while both still exist.
    MixCapture mix;

    // The store goes in before the stadium is built and started, so settings read during either
    // step come from it. Presses write to it later, so it must outlive the launch; the tests
    // declare it first.
    explicit Launch(engine::PreferenceStore& store) {
        scene.SetPrefs(store);
        scene::BuildStadium(scene);
        scene.System<engine::AudioMixer>().SetRecorder(&mix);
        scene.Start();
        settings = scene.Find("SoundSettings")->GetComponent<game::SoundSettings>();
    }
    ~Launch() { scene.System<engine::AudioMixer>().SetRecorder(nullptr); }

    // Presses the named control as a finger would, with its screen up.
    void Press(const std::string& name) {
        // Opening the panel on each press lets a test press controls in any order, even after one
        // that closed the panel.
        settings->ShowSettingsScreen();
        engine::GameObject* control = scene.FindIncludingInactive(name);
        // A failed ASSERT leaves only this helper, not the test that called it, so the message
        // carries the control's name.
        ASSERT_NE(control, nullptr) << name;
        control->GetComponent<engine::Button>()->Click();
    }
    // The loudest sample of a one-shot played now on the effects' source.
    float EffectPeak(const engine::AudioClip& clip) {
        // Clearing first keeps earlier sound out of the reading. The capture also picks up music,
        // so the peak is the clip's own only while no music sounds.
        mix.Clear();
        game::SFXManager::instance->thisAudioSource->PlayOneShot(&clip);
        scene.Step(1.0f / 60);
        return Peak(mix.Frames(0));
    }
};

// The presses of one run and the values expected in the store afterwards, with muted as 0 or 1.
struct PressCase {
    std::vector<const char*> presses;
    int music, effects, muted;
};

class SettingsPresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(SettingsPresses, StepByTenWithinTheRangeAndAreStoredAtOnce) {
    auto store = engine::MakeMemoryStore();
    Launch game(*store);
    for (const char* p : GetParam().presses) game.Press(p);
    // The -1 stands for a missing key. A case that presses only MusicVolumeUp still expects 80 and
    // 0 under the other two keys, so one press must store all three settings.
    EXPECT_EQ(store->GetInt("MusicVolume", -1), GetParam().music);
    EXPECT_EQ(store->GetInt("EffectsVolume", -1), GetParam().effects);
    EXPECT_EQ(store->GetInt("Muted", -1), GetParam().muted);
    EXPECT_EQ(game.settings->musicVolumeText->text, std::to_string(GetParam().music));
    EXPECT_EQ(game.settings->effectsVolumeText->text, std::to_string(GetParam().effects));
}

// Cases start from 80, 80 and unmuted. Three ups give 90, 100 and then 100 again; nine downs reach
// 0 at the eighth and stay there. Muting leaves both volumes as they were, and a second toggle
// undoes it.
INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsPresses,
    ::testing::Values(PressCase{{"MusicVolumeUp"}, 90, 80, 0},
                      PressCase{{"MusicVolumeUp", "MusicVolumeUp", "MusicVolumeUp"}, 100, 80, 0},
                      PressCase{{"EffectsVolumeDown", "EffectsVolumeDown"}, 80, 60, 0},
                      PressCase{std::vector<const char*>(9, "EffectsVolumeDown"), 80, 0, 0},
                      PressCase{{"ToggleMute"}, 80, 80, 1},
                      PressCase{{"ToggleMute", "ToggleMute", "MusicVolumeDown"}, 70, 80, 0}));

TEST(SoundSettings, AFreshStoreHasTheDefaultsAndWritesNothing) {
    auto store = engine::MakeMemoryStore();
    Launch game(*store);
    EXPECT_EQ(game.settings->musicVolume, 80);
    EXPECT_EQ(game.settings->effectsVolume, 80);
    EXPECT_FALSE(game.settings->muted);
    EXPECT_FALSE(store->HasKey("MusicVolume"));
    EXPECT_FALSE(store->HasKey("Muted"));
    EXPECT_FLOAT_EQ(game::BGMManager::instance->musicVolume, 0.8f);
}

TEST(SoundSettings, VolumesScaleTheMixMuteSilencesItAndBothSurviveARestart) {
    // Declared ahead of the launches because the source is handed a pointer to it.
    const engine::AudioClip click = engine::test::Tone("Tone", 500, 0.1f, 0.5f);
    auto store = engine::MakeMemoryStore();
    {
        Launch first(*store);
        // The tone peaks at 0.5, so the default 80 gives 0.5 * 0.8 = 0.4. Three steps down leave
        // 50, and 0.5 * 0.5 = 0.25.
        EXPECT_NEAR(first.EffectPeak(click), 0.4f, 1e-3f);
        for (int i = 0; i < 3; ++i) first.Press("EffectsVolumeDown");
        EXPECT_NEAR(first.EffectPeak(click), 0.25f, 1e-3f);
        first.Press("MusicVolumeDown");
        EXPECT_FLOAT_EQ(game::BGMManager::instance->musicVolume, 0.7f);
    }
    {
        // Nothing has been pressed in this launch, so 0.25 and 0.7 can only come from the store.
        Launch second(*store);
        EXPECT_NEAR(second.EffectPeak(click), 0.25f, 1e-3f);
        EXPECT_FLOAT_EQ(game::BGMManager::instance->musicVolume, 0.7f);
        second.Press("ToggleMute");
        // Compared with exactly zero: mute has to silence the effect, not just turn it down.
        EXPECT_EQ(second.EffectPeak(click), 0.0f);
        EXPECT_EQ(second.settings->muteText->text, "SOUND OFF");
    }
    Launch third(*store);
    EXPECT_TRUE(third.settings->muted);
    EXPECT_EQ(third.EffectPeak(click), 0.0f);
    // The music is silent too.
    game::BGMManager::instance->PlayMatchAmbience();
    third.mix.Clear();
    third.scene.Step(1.0f / 60);
    EXPECT_EQ(Peak(third.mix.Frames(0)), 0.0f);
    // The ambience is not started again, so hearing it after this press shows that it kept playing
    // while muted.
    third.Press("ToggleMute");
    third.mix.Clear();
    third.scene.Step(1.0f / 60);
    EXPECT_GT(Peak(third.mix.Frames(0)), 0.01f);
}

// 250 is out of range, 35 is in range but no multiple of ten, and 7 is neither 0 nor 1. Each gives
// the default rather than the nearest legal value: 250 becomes 80, not 100.
TEST(SoundSettings, StoredValuesTheGameCannotHaveWrittenGiveTheDefaults) {
    auto store = engine::MakeMemoryStore();
    store->SetInt("MusicVolume", 250);
    store->SetInt("EffectsVolume", 35);
    store->SetInt("Muted", 7);
    Launch game(*store);
    EXPECT_EQ(game.settings->musicVolume, 80);
    EXPECT_EQ(game.settings->effectsVolume, 80);
    EXPECT_FALSE(game.settings->muted);
    // Now a value of the wrong type, and one that is a multiple of ten but below zero. Only the
    // second launch starts with these.
    store->SetString("MusicVolume", "loud");
    store->SetInt("EffectsVolume", -10);
    Launch again(*store);
    EXPECT_EQ(again.settings->musicVolume, 80);
    EXPECT_EQ(again.settings->effectsVolume, 80);
}

TEST(SoundSettings, ThePanelOpensFromThePauseScreenAndCloses) {
    auto store = engine::MakeMemoryStore();
    Launch game(*store);
    engine::GameObject* panel = game.scene.FindIncludingInactive("settingsScreen");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    engine::GameObject* pause = game.scene.FindIncludingInactive("pauseScreen");
    pause->SetActive(true);
    // The level-select screen has a control of the same name; this is the pause screen's.
    engine::Button* open = nullptr;
    for (engine::Transform* child : pause->transform.Children())
        if (child->gameObject->name == "ShowSettingsScreen")
            open = child->gameObject->GetComponent<engine::Button>();
    ASSERT_NE(open, nullptr);
    open->Click();
    EXPECT_TRUE(panel->activeInHierarchy());
    // Press shows the panel before clicking, so the click has an open panel to close.
    game.Press("HideSettingsScreen");
    EXPECT_FALSE(panel->activeSelf());
}

TEST(SoundSettings, EveryButtonOfTheSceneClicks) {
    auto store = engine::MakeMemoryStore();
    Launch game(*store);
    auto* sfx = game::SFXManager::instance;
    ASSERT_NE(sfx->buttonSound, nullptr);
    // Every screen up, so every button can be pressed.
    for (const auto& o : game.scene.Objects()) o->SetActive(true);
    int buttons = 0;
    for (const auto& o : game.scene.Objects()) {
        auto* button = o->GetComponent<engine::Button>();
        if (!button) continue;
        ++buttons;
        // Silences the previous button's click, so that isPlaying below can only be due to this
        // press.
        sfx->thisAudioSource->Stop();
        // A press may hide screens, and a screen's controls take presses once it has slid in:
        // each button is pressed with everything up again and nothing sliding.
        for (const auto& other : game.scene.Objects()) other->SetActive(true);
        button->interactable = true;
        button->Click();
        EXPECT_TRUE(sfx->thisAudioSource->isPlaying()) << o->name;
    }
    // Without a minimum, a scene in which no buttons were found would pass.
    EXPECT_GE(buttons, 7);  // the settings panel's six and the pause screen's one, at least
}

}  // namespace
