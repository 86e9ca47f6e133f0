#include "app/PlayStart.h"

#include "app/Options.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/UIManager.h"

namespace app {

namespace {

std::string StartChallenge(int number) {
    game::UIManager* ui = game::UIManager::instance;
    game::ChallengeCreator* challenges = game::ChallengeCreator::instance;
    if (!ui || !challenges) return "crease: the stadium has no challenges";
    const int count = static_cast<int>(challenges->targetCategory.size());
    // An empty list refuses every number, and so is 0, the default when none was given. With 5
    // challenges, 5 passes and becomes index 4 below, while 6 is refused.
    if (number < 1 || number > count)
        return "crease: there is no challenge " + std::to_string(number) + "; the list has " +
               std::to_string(count) + " (challenge:1 to challenge:" + std::to_string(count) + ")";
    // The card shows the chosen challenge, then its accept control is pressed.
    ui->currentChallengeIndex = number - 1;
    ui->AcceptThisChallenge();
    return "";
}

}  // namespace

std::string StartPlay(const Options& options) {
    // A match asked for on the command line starts at once, past the welcome screen.
    if (!options.play.empty() && game::UIManager::instance &&
        game::UIManager::instance->welcomeScreen)
        game::UIManager::instance->welcomeScreen->gameObject().SetActive(false);
    if (options.play == "practice" && game::UIManager::instance)
        game::UIManager::instance->StartPracticeInnings();
    if (options.play == "challenge") return StartChallenge(options.challengeNumber);
    if (options.play == "full" && game::UIManager::instance)
        game::UIManager::instance->StartFullMatch();
    return "";
}

}  // namespace app
