// One physics step and the callbacks it causes.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Solid colliders start touching when their surfaces come this close. Once touching they
// stay so while Bullet keeps any contact point for the pair, so a body resting on another
// (and jittering by a hair) reports its contact once.
constexpr float kTouchDistance = 0.005f;

}  // namespace

void PhysicsState::StepAndReport(float dt) {
    dispatcher.nearPhase.enabled = owner.passOverFarPairs;
    // Exactly one step of dt: the scene owns the fixed-step clock.
    world.stepSimulation(dt, 0);
    for (btCollisionObject* object : woken) object->setActivationState(ISLAND_SLEEPING);
    woken.clear();
    WriteBack();
    Collect();
    Dispatch();
}

void PhysicsState::WriteBack() {
    for (Rigidbody* r : bodies) {
        RigidbodyBody& rb = *r->body;
        if (!rb.inWorld || r->isKinematic()) continue;
        const btRigidBody& b = *rb.body;
        if (!rb.activeAtStepStart && !b.isActive()) continue;
        const btTransform& pose = b.getWorldTransform();
        Vec3 p = ToVec3(pose.getOrigin());
        Quat q = ToQuat(pose.getRotation());
        Transform& t = r->transform();
        t.SetPosition(p);
        t.SetRotation(q);
        if (t.parent()) {
            // Under a parent the round trip through local space may not be exact; remember
            // what the transform now reports so it does not count as a teleport.
            p = t.position();
            q = t.rotation();
        }
        rb.writtenPosition = p;
        rb.writtenRotation = q;
    }
}

void PhysicsState::Collect() {
    seen.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        if (!o0->getCollisionShape()->isCompound() && !o1->getCollisionShape()->isCompound()) {
            // One collider on each side: the usual case, and cheap.
            Collider* c0 = ColliderOf(o0, -1);
            Collider* c1 = ColliderOf(o1, -1);
            if (!c0 || !c1) continue;
            float nearest = m->getContactPoint(0).getDistance();
            for (int j = 1; j < points; ++j)
                nearest = std::min(nearest, m->getContactPoint(j).getDistance());
            seen.push_back({MakePair(c0, c1), trigger, nearest, m});
            continue;
        }
        const size_t first = seen.size();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const ColliderPair pair = MakePair(c0, c1);
            const auto it = std::find_if(seen.begin() + static_cast<std::ptrdiff_t>(first),
                                         seen.end(), [&](const Seen& s) { return s.pair == pair; });
            if (it != seen.end())
                it->minDistance = std::min(it->minDistance, pt.getDistance());
            else
                seen.push_back({pair, trigger, pt.getDistance(), m});
        }
    }

    triggerEvents.clear();
    contactEvents.clear();
    // Most steps only go on with what was already touching; then the sorting and searching
    // below would find exactly the pairs they hold already.
    if (SameAsLastStep()) return;

    nextContacts.clear();
    nextOverlaps.clear();
    for (const Seen& s : seen) {
        if (s.trigger) {
            const bool was = std::binary_search(overlaps.begin(), overlaps.end(), s.pair);
            const bool now = s.minDistance <= 0;
            if (was || now) nextOverlaps.push_back(s.pair);
            if (!was && now) triggerEvents.push_back({s.pair, true});
            continue;
        }
        const bool was = std::binary_search(contacts.begin(), contacts.end(), s.pair);
        const bool now = s.minDistance <= kTouchDistance;
        if (was || now) nextContacts.push_back(s.pair);
        if (was || !now) continue;

        ContactEvent e{s.pair, {}, {0, 0, 0}, {0, 0, 0}};
        for (int j = 0; j < s.manifold->getNumContacts(); ++j) {
            const btManifoldPoint& pt = s.manifold->getContactPoint(j);
            Collider* c0 = ColliderOf(s.manifold->getBody0(), pt.m_index0);
            Collider* c1 = ColliderOf(s.manifold->getBody1(), pt.m_index1);
            if (!c0 || !c1 || !(MakePair(c0, c1) == s.pair)) continue;
            // Bullet's normal points from body 1 toward body 0.
            const Vec3 n = ToVec3(pt.m_normalWorldOnB);
            const Vec3 point = ToVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            e.pointsForA.push_back(
                {point, c0 == s.pair.a ? n : -n, pt.getDistance(), s.pair.a, s.pair.b});
        }
        for (int side = 0; side < 2; ++side) {
            const Collider* c = side == 0 ? s.pair.a : s.pair.b;
            const Rigidbody* r = c->body->memberOf;
            const Vec3 v = r ? ToVec3(r->body->stepStartVelocity) : Vec3(0);
            (side == 0 ? e.velocityA : e.velocityB) = v;
        }
        contactEvents.push_back(std::move(e));
    }
    std::sort(nextContacts.begin(), nextContacts.end());
    nextContacts.erase(std::unique(nextContacts.begin(), nextContacts.end()), nextContacts.end());
    std::sort(nextOverlaps.begin(), nextOverlaps.end());
    nextOverlaps.erase(std::unique(nextOverlaps.begin(), nextOverlaps.end()), nextOverlaps.end());
    for (const ColliderPair& p : overlaps)
        if (!std::binary_search(nextOverlaps.begin(), nextOverlaps.end(), p))
            triggerEvents.push_back({p, false});
    contacts.swap(nextContacts);
    overlaps.swap(nextOverlaps);
    RememberSeen();
}

bool PhysicsState::SameAsLastStep() const {
    if (pairsEdited || seen.size() != lastSeen.size()) return false;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        const Kept& k = lastSeen[i];
        if (!(s.pair == k.pair) || s.trigger != k.trigger) return false;
        if (k.member) continue;  // goes on touching whatever its distance now
        if (s.minDistance <= (s.trigger ? 0 : kTouchDistance)) return false;
    }
    return true;
}

void PhysicsState::RememberSeen() {
    lastSeen.clear();
    for (const Seen& s : seen) {
        const auto& kept = s.trigger ? overlaps : contacts;
        lastSeen.push_back(
            {s.pair, s.trigger, std::binary_search(kept.begin(), kept.end(), s.pair)});
    }
    pairsEdited = false;
}

namespace {

// Calls f on every component of the collider's object and, when its body sits on a parent,
// of the body's object. The list is taken first: a callback may add components.
template <class F>
void Notify(Collider& c, Rigidbody* body, F&& f) {
    std::vector<Component*> recipients;
    for (const auto& component : c.gameObject().Components()) recipients.push_back(component.get());
    if (body && &body->gameObject() != &c.gameObject())
        for (const auto& component : body->gameObject().Components())
            recipients.push_back(component.get());
    for (Component* component : recipients) f(*component);
}

}  // namespace

void PhysicsState::Dispatch() {
    // Callbacks may change the world, and even query it (which syncs it); they work on
    // copies, so nothing below is invalidated by them.
    std::vector<ColliderPair> exits;
    exits.swap(pendingExits);
    std::vector<TriggerEvent> triggersNow;
    triggersNow.swap(triggerEvents);
    std::vector<ContactEvent> contactsNow;
    contactsNow.swap(contactEvents);

    const auto sendTrigger = [](const ColliderPair& p, bool enter) {
        Collider& a = *p.a;
        Collider& b = *p.b;
        Notify(a, a.body->owner,
               [&](Component& c) { enter ? c.OnTriggerEnter(b) : c.OnTriggerExit(b); });
        Notify(b, b.body->owner,
               [&](Component& c) { enter ? c.OnTriggerEnter(a) : c.OnTriggerExit(a); });
    };
    for (const ColliderPair& p : exits) sendTrigger(p, false);
    for (const TriggerEvent& e : triggersNow) sendTrigger(e.pair, e.enter);

    for (const ContactEvent& e : contactsNow) {
        Collider& a = *e.pair.a;
        Collider& b = *e.pair.b;
        Collision toA{
            &b,          b.body->owner, &b.gameObject(), &b.transform(), e.velocityB - e.velocityA,
            e.pointsForA};
        Collision toB{
            &a,          a.body->owner, &a.gameObject(), &a.transform(), e.velocityA - e.velocityB,
            e.pointsForA};
        for (ContactPoint& cp : toB.contacts) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        Notify(a, a.body->owner, [&](Component& c) { c.OnContact(toA); });
        Notify(b, b.body->owner, [&](Component& c) { c.OnContact(toB); });
    }

    // Hand the buffers back so the next step reuses their memory.
    triggersNow.clear();
    triggerEvents.swap(triggersNow);
    contactsNow.clear();
    contactEvents.swap(contactsNow);
}

}  // namespace engine
