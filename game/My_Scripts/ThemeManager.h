#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// Holds the choice between the pro look (stadium, team kits) and the street look (street
// setting, everyday clothes, street name lists). Many parts of the game read the flag to decide
// street-only behaviour.
class ThemeManager : public Component {
  public:
    ~ThemeManager() override;

    // The scene service; set in the registration phase.
    static ThemeManager* instance;
    // True while the street theme is active; every launch starts in the pro theme.
    bool isStreetModeSelected = false;

    void OnRegister() override;

    // The theme-choice controls: switch the look, the clothes and the name lists.
    void EnableStreetMode();
    void EnableProMode();
    // Applies the stored choice to the scene as it stands.
    void CheckForStreetModeAndDoChanges();
    bool IsStreetChosen();
};

}  // namespace game
