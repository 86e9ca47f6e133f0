#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

class DressingRoom;

// Holds the choice between the pro look (stadium, team kits) and the street look (street
// setting, everyday clothes, street name lists) and carries out a switch: one set of scenery
// shown, the other hidden, everybody re-dressed. Many parts of the game read the flag to decide
// street-only behaviour.
class ThemeManager : public Component {
  public:
    ~ThemeManager() override;

    // The scene service; set in the registration phase.
    static ThemeManager* instance;
    // True while the street theme is active. The choice is not stored: every launch starts in
    // the pro theme, and the scene starts with the pro scenery shown to match.
    bool isStreetModeSelected = false;
    // Scenery shown only in the street theme, and only in the pro theme; set by the scene and
    // either may be empty.
    std::vector<GameObject*> streetModeRelatedAssets;
    std::vector<GameObject*> proModeRelatedAssets;
    // The dressing-room service; fetched in the wiring phase.
    DressingRoom* dressingManager = nullptr;

    void OnRegister() override;
    void OnWire() override;

    // Switches to the street theme with fresh street clothes; acts even when already on.
    void EnableStreetMode();
    // Switches to the pro theme; does nothing when it is already on.
    void EnableProMode();
    // Re-applies the current choice.
    void CheckForStreetModeAndDoChanges();
    // Re-applies the street theme when it is chosen; nothing otherwise.
    void IsStreetChosen();
    // Sets every object of the list active or inactive, in list order.
    void ShowTheseAssets(const std::vector<GameObject*>& assets, bool show);
};

}  // namespace game
