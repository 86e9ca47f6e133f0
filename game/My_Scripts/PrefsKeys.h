#pragma once
// The keys of the preference store, each spelled once. They are part of saved progress: a
// player's stored values are found under exactly these texts, so they never change.
namespace game::PrefsKey {

// int, 0 or 1: the tutorial is over.
inline constexpr char Tutorial[] = "Tutorial";
// int, 0 or 1: the player followed the rating prompt.
inline constexpr char Rated[] = "Rated";
// int: the number of stored challenges; its presence alone says a list exists.
inline constexpr char NoOfChallenges[] = "NoOfChallenges";
// The challenge list, one entry per challenge in each: int arrays ...
inline constexpr char targetRuns[] = "targetRuns";
inline constexpr char targetRemainingWickets[] = "targetRemainingWickets";
inline constexpr char targetRemainingOvers[] = "targetRemainingOvers";
inline constexpr char targetCurrentRuns[] = "targetCurrentRuns";
// ... and string arrays.
inline constexpr char targetCategory[] = "targetCategory";
inline constexpr char challengesStatus[] = "challengesStatus";
// int: the player's team and the opposing team, indexes into the team list.
inline constexpr char ChosenPlayerTeamIndex[] = "ChosenPlayerTeamIndex";
inline constexpr char ChosenOppoTeamIndex[] = "ChosenOppoTeamIndex";

}  // namespace game::PrefsKey
