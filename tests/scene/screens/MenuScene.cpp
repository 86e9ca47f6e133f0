/*
 * Builds the whole stadium over a preference store, starts it, then plays the menus by finding
 * controls by name and advancing time in fixed frames. The manager pointers are read only once
 * Start has run.
 */
#include "tests/scene/screens/MenuScene.h"

namespace scene::test {

MenuScene::MenuScene(std::uint32_t seed, bool fresh, engine::PreferenceStore* useStore)
    : ownStore(engine::MakeMemoryStore()), scene(seed) {
    store = useStore ? useStore : ownStore.get();
    // A value already in the store is left alone, so a caller's store keeps its own tutorial
    // state.
    if (!fresh && !store->HasKey("Tutorial")) store->SetInt("Tutorial", 1);
    scene.SetPrefs(*store);
    BuildStadium(scene);
    scene.input.SetScreenSize(1280, 720);
    scene.Start();
    ui = game::UIManager::instance;
    overs = game::OverManager::instance;
    bowling = game::BowlingManager::instance;
    challenges = game::ChallengeCreator::instance;
    teams = game::DressingRoom::instance;
    batsmen = game::BatsmanManager::instance;
}

void MenuScene::Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
}

engine::Button* MenuScene::Under(const std::string& name) const {
    engine::GameObject* go = scene.Find(name);
    if (!go) return nullptr;
    const auto* rect = go->GetComponent<engine::UiRect>();
    return rect ? engine::UiHitTest(scene, rect->ScreenRect().center()) : nullptr;
}

bool MenuScene::Tap(const std::string& name) {
    for (int i = 0; i < kLongestWaitFrames; ++i) {
        engine::Button* b = Under(name);
        // Another button may cover the control's centre, so the name must match before the press
        // counts.
        if (b && b->gameObject().name == name && b->interactable) {
            b->Click();
            Frames(30);
            return true;
        }
        Frames(1);
    }
    return false;
}

void MenuScene::PressKey(engine::Key key) {
    scene.input.KeyDown(key);
    // The press gets a frame of its own before the release.
    Frames(1);
    scene.input.KeyUp(key);
    Frames(1);
}

}  // namespace scene::test
