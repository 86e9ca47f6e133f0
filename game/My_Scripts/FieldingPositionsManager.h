#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Transform;
}

namespace game {

// Places the fielders on preset spots before every delivery: up to three (by the challenge's
// difficulty) in the quadrant where the delivery's expected shot goes, the rest spread at
// random over every other spot.
//
// The scene must size the sets so that the target quadrant holds enough spots for its
// difficulty (one for "EASY", two for "MEDIUM", three for "HARD") and every other set
// together holds a spot for each fielder left over.
class FieldingPositionsManager : public Component {
  public:
    ~FieldingPositionsManager() override;

    // The scene service; set in the registration phase.
    static FieldingPositionsManager* instance;
    // The quadrant position sets: preset fielding spots, set by the scene. Only a spot's
    // position counts; placed fielders face the middle of the ground instead.
    std::vector<Transform*> zerothQuadrantPostions;
    std::vector<Transform*> firstQuadrantPostions;
    std::vector<Transform*> secondQuadrantPostions;
    std::vector<Transform*> thirdQuadrantPostions;
    std::vector<Transform*> fourthQuadrantPostions;
    std::vector<Transform*> remainingQuadrantPositions;
    // The six sets above in that order (index 0 the zeroth quadrant, 5 the remaining spots);
    // built in the wiring phase. They refer to the sets, so a set changed later is seen here.
    std::vector<std::vector<Transform*>*> fieldingPositions;
    // The fielder figures; set by the scene.
    std::vector<Transform*> fielders;
    // The next fielder to place in the target quadrant.
    int fielderAssigningIndex = 0;

    void OnRegister() override;
    void OnWire() override;

    // Takes every fielder off the field (true) or puts every one on it (false).
    void HideAllFielders(bool hideBool);
    // Places the fielders for the current difficulty, filling the given quadrant (0 to 4)
    // first.
    void AssignFieldingPositions(int index2Target);
    // The placement itself: the target quadrant by the difficulty word, then the rest on the
    // shuffled spots of every other set.
    void AssignTargetQuadrantFirst(const std::string& currentChallengeCategory, int index2Target);

  private:
    void Place(int fielderIndex, const Transform* spot);
};

}  // namespace game
