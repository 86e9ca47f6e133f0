/*
 * Gives a screen its pair of slide clips and a component that watches them play. AddSlideClips
 * builds both clips, adds them to the screen's Animation and points a new ScreenSlide at that
 * player. Each frame ScreenSlide notes the current clip, and it recognises a departure by a name
 * ending in "SlideOut", so the slideOut name passed in must end that way or the screen is never
 * deactivated.
 */
#include "scene/ui/ScreenSlide.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/ui/Button.h"

namespace scene::ui {
namespace {

constexpr float kSlideSeconds = 0.35f;

bool IsSlideOut(const engine::AnimationClip& clip) {
    return std::string_view(clip.name).ends_with("SlideOut");
}

}  // namespace

void ScreenSlide::OnFrame() {
    if (!clips) return;
    const bool sliding = clips->isPlaying();
    // Kept across frames because the player may report no clip once it has stopped, which is when
    // the name is needed.
    if (const engine::AnimationClip* now = clips->currentClip()) lastClip = now;
    // Runs before the hide below, so a screen is switched off with its buttons already unlocked
    // for its next showing.
    SetButtonsPressable(!sliding);
    if (!sliding && lastClip && IsSlideOut(*lastClip)) {
        // Forgotten here, so an old slide-out does not hide the screen again when it is next
        // activated.
        lastClip = nullptr;
        gameObject().SetActive(false);
    }
}

void ScreenSlide::SetButtonsPressable(bool can) {
    // Acts only when a slide starts or ends, leaving alone what other code does to the buttons in
    // between.
    if (can == pressable) return;
    pressable = can;
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true))
        button->interactable = can;
}

void AddSlideClips(engine::Scene& scene, engine::Animation& screen, const char* slideIn,
                   const char* slideOut, const char* cardPath, engine::Vec2 from,
                   const char* backdropPath, float backdropAlpha) {
    auto& assets = scene.System<engine::AssetStore>();
    auto& in = assets.Add<engine::AnimationClip>(slideIn, kSlideSeconds);
    in.AddAnchoredPositionKey(cardPath, 0, from);
    // The card overshoots by 4% at 0.28 s, then settles: from x = 1000 it passes to -40 and
    // returns to 0.
    in.AddAnchoredPositionKey(cardPath, kSlideSeconds * 0.8f, from * -0.04f);
    in.AddAnchoredPositionKey(cardPath, kSlideSeconds, {0, 0});
    auto& out = assets.Add<engine::AnimationClip>(slideOut, kSlideSeconds);
    out.AddAnchoredPositionKey(cardPath, 0, {0, 0});
    // The card leaves on the side opposite the one it entered from.
    out.AddAnchoredPositionKey(cardPath, kSlideSeconds, from * -1.0f);
    if (backdropPath && *backdropPath) {
        in.AddAlphaKey(backdropPath, 0, 0);
        in.AddAlphaKey(backdropPath, kSlideSeconds, backdropAlpha);
        out.AddAlphaKey(backdropPath, 0, backdropAlpha);
        out.AddAlphaKey(backdropPath, kSlideSeconds, 0);
    }
    screen.AddClip(in);
    screen.AddClip(out);
    screen.gameObject().AddComponent<ScreenSlide>().clips = &screen;
}

}  // namespace scene::ui
