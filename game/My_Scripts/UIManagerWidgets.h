#pragma once
// Small null-safe helpers the game's units share: the scene may leave any widget unset.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::ui_widgets {

inline void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

inline void PlayClip(engine::Animation* player, const char* clip) {
    if (player) player->Play(clip);
}

// Shows logo i of the list on the image; an index outside the list leaves it as it is.
inline void ShowLogo(engine::Image* image, const std::vector<const engine::Texture*>& logos,
                     int i) {
    if (image && i >= 0 && i < static_cast<int>(logos.size()))
        image->sprite = logos[static_cast<size_t>(i)];
}

}  // namespace game::ui_widgets
