/*
 * Applies the chosen team and theme through the running DressingRoom and ThemeManager, so both
 * must exist by then; a negative team or any other theme word changes nothing.
 */
#include "app/LookStart.h"

#include "app/Options.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/ThemeManager.h"

namespace app {

void StartLook(const Options& options) {
    if (game::DressingRoom* room = game::DressingRoom::instance; room && options.team >= 0)
        room->ApplyThisJerseyToPlayer(options.team);
    game::ThemeManager* themes = game::ThemeManager::instance;
    if (!themes) return;
    if (options.theme == "street") themes->EnableStreetMode();
    if (options.theme == "pro") themes->EnableProMode();
}

}  // namespace app
