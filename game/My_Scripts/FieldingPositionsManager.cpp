/*
 * Spreads the fielders over preset spots. Wiring must first collect the six sets, because
 * placement looks them up by index. Each assignment shuffles the spots outside the target set,
 * fills some target spots by difficulty, then gives the remaining fielders the shuffled ones.
 */
#include "game/My_Scripts/FieldingPositionsManager.h"

#include <cstddef>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/My_Scripts/BowlingManager.h"

namespace game {

FieldingPositionsManager* FieldingPositionsManager::instance = nullptr;

FieldingPositionsManager::~FieldingPositionsManager() {
    if (instance == this) instance = nullptr;
}

void FieldingPositionsManager::OnRegister() {
    instance = this;
}

void FieldingPositionsManager::OnWire() {
    fieldingPositions = {&zerothQuadrantPostions, &firstQuadrantPostions,
                         &secondQuadrantPostions, &thirdQuadrantPostions,
                         &fourthQuadrantPostions, &remainingQuadrantPositions};
}

void FieldingPositionsManager::HideAllFielders(bool hideBool) {
    for (Transform* fielder : fielders)
        if (fielder) fielder->gameObject->SetActive(!hideBool);
}

void FieldingPositionsManager::AssignFieldingPositions(int index2Target) {
    // Restarts from the first fielder, since the count left by the previous assignment would skip
    // some.
    fielderAssigningIndex = 0;
    const BowlingManager* bowling = BowlingManager::instance;
    AssignTargetQuadrantFirst(bowling ? bowling->currentTargetCategory : std::string(),
                              index2Target);
}

void FieldingPositionsManager::AssignTargetQuadrantFirst(
    const std::string& currentChallengeCategory, int index2Target) {
    const int sets = static_cast<int>(fieldingPositions.size());
    // An index outside the sets, or a call before wiring has filled them, leaves all fielders
    // where they stand.
    if (index2Target < 0 || index2Target >= sets) return;
    const std::vector<Transform*>& target = *fieldingPositions[static_cast<size_t>(index2Target)];

    std::vector<Transform*> pool;
    for (int set = 0; set < sets; ++set)
        if (set != index2Target)
            for (Transform* spot : *fieldingPositions[static_cast<size_t>(set)])
                pool.push_back(spot);

    const int count = static_cast<int>(pool.size());
    for (int i = 0; i < count; ++i) {
        // Picks from the part not yet settled, i up to but excluding count, so each spot stays in
        // the pool exactly once.
        const int j = random().Range(i, count);
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(j)]);
    }

    const int targetCount = static_cast<int>(target.size());
    auto placeInTarget = [&](int spot) {
        Place(fielderAssigningIndex, target[static_cast<size_t>(spot)]);
        ++fielderAssigningIndex;
    };
    if (currentChallengeCategory == "EASY") {
        // One random spot is used here, while the harder levels take the set's first two or three
        // in order.
        if (targetCount > 0) placeInTarget(random().Range(0, targetCount));
    } else if (currentChallengeCategory == "MEDIUM" || currentChallengeCategory == "HARD") {
        const int wanted = currentChallengeCategory == "HARD" ? 3 : 2;
        // A set smaller than its difficulty asks for places what it can rather than reading
        // past its end.
        for (int spot = 0; spot < wanted && spot < targetCount; ++spot) placeInTarget(spot);
    }

    const int fielderCount = static_cast<int>(fielders.size());
    // Continues after the fielders already placed: with nine fielders and "HARD", three stand in
    // the target and k runs from 0 to 5. It stops early if the pool runs out, leaving the others
    // unmoved.
    for (int k = 0; fielderAssigningIndex + k < fielderCount && k < count; ++k)
        Place(fielderAssigningIndex + k, pool[static_cast<size_t>(k)]);
}

void FieldingPositionsManager::Place(int fielderIndex, const Transform* spot) {
    // An index past the last fielder is ignored, so the target step may ask for more fielders than
    // exist.
    if (fielderIndex < 0 || fielderIndex >= static_cast<int>(fielders.size())) return;
    Transform* fielder = fielders[static_cast<size_t>(fielderIndex)];
    if (!fielder || !spot) return;
    fielder->SetPosition(spot->position());
    fielder->LookAt(Vec3(0, 0, 0));
}

}  // namespace game
