#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// The tournaments the game declares: which one is chosen, its overs, and each one's opponents
// in order. Nothing plays them yet.
class TournamentManager : public Component {
  public:
    enum class tournaments { IND = 0, PAK = 1, BAN = 2 };

    tournaments chosenTournament = tournaments::IND;
    int chosenTournamentOvers = 5;
    std::vector<std::string> tournamentIndiaOppoTeams{"AUS", "PAK", "BAN"};
    std::vector<std::string> tournamentPakOppoTeams{"IND", "BAN", "SL"};
    std::vector<std::string> tournamentBanOppoTeams{"SL", "PAK", "IND"};
};

}  // namespace game
