#pragma once
// The physics world's near phase; included only by the physics sources.
#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's near phase works out contact points for every pair whose boxes overlap and one of
// which is awake, each step. A pair of simple shapes (box, sphere, capsule, cylinder) that had
// no contact point after the last step and is now plainly far apart would get none again and
// keep none: it is passed over, and everything Bullet keeps for it stays exactly as Bullet's
// own pass would have left it. A volume carried about among turned static boxes, inside their
// bounding boxes but clear of the boxes themselves, is the usual case.
//
// Likewise a simple solid shape wholly inside a trigger (box, sphere or upright cylinder) that
// the last pass already found overlapping would be found overlapping again: a trigger reports
// only that, never its contact points, so the pair is passed over and keeps the points it has.
// The ball and the stumps inside the field's large run-layer volumes are the usual case.
class NearPhase {
  public:
    // The dispatcher's near callback.
    static void Callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info);

    bool enabled = true;

  private:
    // Whether the pair is one of the two kinds above; the pair's manifolds are gathered once
    // for both questions.
    bool PassOver(const btBroadphasePair& pair, const btCollisionObject& o0,
                  const btCollisionObject& o1);

    btManifoldArray scratch;  // reused from pair to pair
};

// Bullet's dispatcher with the near phase above.
class NearPhaseDispatcher : public btCollisionDispatcher {
  public:
    explicit NearPhaseDispatcher(btCollisionConfiguration* configuration);
    NearPhase nearPhase;
};

}  // namespace engine
