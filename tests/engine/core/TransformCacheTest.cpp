// The kept world pose of transforms: it must always read as if worked out afresh from the
// parents, whatever moved, in whichever order poses were read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// The world matrix worked out from the locals, the way the pose is defined.
Mat4 Fresh(const Transform& t) {
    // Scale applies first, then the turn, then the move. The results are compared bit for bit, so
    // the order of the multiplications matters as well as the mathematics.
    const Mat4 local = glm::translate(Mat4(1), t.localPosition()) *
                       glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1), t.localScale());
    return t.parent() ? Fresh(*t.parent()) * local : local;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    // Comparing bytes is stricter than ==, which takes 0 and -0 as equal. It suits types without
    // padding, such as the vectors and matrices used here.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A chain root / a / b / c with turns and scales at every level.
struct Chain {
    // Members are initialised in the order they are declared, so the scene must come first and
    // each parent before its child.
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& a = scene.CreateObject("a", &root.transform);
    GameObject& b = scene.CreateObject("b", &a.transform);
    GameObject& c = scene.CreateObject("c", &b.transform);

    // The turns and the scale make every link matter to the leaf: under a's scale of 2, b's offset
    // of (0.3, 0, -1) becomes (0.6, 0, -2) before a's turn is applied.
    Chain() {
        root.transform.SetLocalPosition({1, 2, 3});
        root.transform.SetLocalEulerAngles({0, 30, 0});
        a.transform.SetLocalPosition({0, 1, 0.5f});
        a.transform.SetLocalEulerAngles({10, 0, 5});
        a.transform.SetLocalScale({2, 2, 2});
        b.transform.SetLocalPosition({0.3f, 0, -1});
        b.transform.SetLocalEulerAngles({0, 0, 40});
        c.transform.SetLocalPosition({0, 0.7f, 0});
    }
};

// Each case moves one link after every pose has been read once; every pose must then read as
// worked out afresh, to the bit.
TEST(TransformCache, EveryPoseFollowsAChangeAnywhereAboveIt) {
    struct Case {
        const char* name;
        void (*change)(Chain&);
    };
    // No case lists expected numbers. The check works from whatever locals the change leaves
    // behind, so it also covers the setters that take world values and must derive the local ones.
    const Case cases[] = {
        {"root moved",
         [](Chain& k) {
             k.root.transform.SetLocalPosition({-4, 0, 1});
         }},
        {"middle turned",
         [](Chain& k) {
             k.a.transform.SetLocalEulerAngles({0, 80, 0});
         }},
        {"middle scaled",
         [](Chain& k) {
             k.a.transform.SetLocalScale({1, 3, 1});
         }},
        {"leaf's parent placed in the world",
         [](Chain& k) {
             // The setter has to go through the parents' pose to find b's new local position, and
             // the leaf below must follow.
             k.b.transform.SetPosition({5, 5, 5});
         }},
        {"leaf's parent turned in the world",
         [](Chain& k) {
             k.b.transform.SetRotation(EulerToQuat({0, 0, 90}));
         }},
        {"middle re-parented to the root's parent",
         [](Chain& k) { k.a.transform.SetParent(nullptr, true); }},
        {"leaf moved under the root, keeping its local pose",
         [](Chain& k) { k.c.transform.SetParent(&k.root.transform, false); }},
        {"root turned by Rotate",
         [](Chain& k) {
             k.root.transform.Rotate({0, 15, 0});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new chain for each case keeps one change from hiding another's effect.
        Chain k;
        // Fills the kept poses. Without this read nothing could be out of date after the change,
        // and a missed update would go unnoticed.
        for (auto* t : {&k.root, &k.a, &k.b, &k.c}) t->transform.position();
        test.change(k);
        // Reads from the leaf upwards, so a pose must bring its parents up to date by itself
        // instead of relying on their having been read.
        for (auto* go : {&k.c, &k.b, &k.a, &k.root}) {
            const Transform& t = go->transform;
            const Mat4 fresh = Fresh(t);
            EXPECT_TRUE(SameBits(t.localToWorldMatrix(), fresh)) << go->name;
            // Works the position out as the parent's matrix times the local position, because
            // taking it from the full matrix could round differently in the last bits. The root
            // has no parent and returns its local position unchanged.
            const Vec3 position = t.parent() ? Vec3(Fresh(*t.parent()) * Vec4(t.localPosition(), 1))
                                             : t.localPosition();
            EXPECT_TRUE(SameBits(t.position(), position)) << go->name;
            // Going to world space and back involves an inverse, which is not exact, hence a
            // tolerance here. Uneven scale above a turn, as in the middle scaled case, also shears
            // the space, which the inverse has to undo.
            const Vec3 back = t.InverseTransformPoint(t.TransformPoint({1, 2, 3}));
            EXPECT_NEAR(glm::length(back - Vec3(1, 2, 3)), 0, 1e-4f) << go->name;
        }
    }
}

TEST(TransformCache, TheStampMovesWithTheWorldPoseOnly) {
    Chain k;
    const Transform& leaf = k.c.transform;
    // Brings the pose up to date before the stamp is taken, so that later differences come from
    // the changes alone.
    leaf.position();
    std::uint64_t seen = leaf.worldStamp();

    k.root.transform.SetLocalPosition({9, 9, 9});  // an ancestor moved
    // The stamp must differ even though no pose has been read since the ancestor moved.
    EXPECT_NE(leaf.worldStamp(), seen);
    leaf.position();
    seen = leaf.worldStamp();

    auto& sibling = k.scene.CreateObject("sibling", &k.b.transform);
    sibling.transform.SetLocalPosition({4, 0, 0});  // moving a sibling moves nothing above
    k.c.transform.SetLocalPosition(k.c.transform.localPosition());  // the same value again
    // Neither change affects the leaf's world pose, so whoever compares stamps has no reason to
    // redo work.
    EXPECT_EQ(leaf.worldStamp(), seen);

    k.a.transform.SetLocalScale({1, 1, 5});
    EXPECT_NE(leaf.worldStamp(), seen);
}

// An ordinary == would call the second value unchanged and keep the old pose. The setter must tell
// them apart for the sign to reach the world position.
TEST(TransformCache, ZeroAndMinusZeroAreDifferentValues) {
    Scene scene;
    auto& go = scene.CreateObject("o");
    go.transform.SetLocalPosition({0, 0, 0});
    go.transform.position();
    const std::uint64_t seen = go.transform.worldStamp();
    go.transform.SetLocalPosition({-0.0f, 0, 0});
    EXPECT_NE(go.transform.worldStamp(), seen);
    EXPECT_TRUE(std::signbit(go.transform.position().x));
}

TEST(HierarchyActivity, ActivityFollowsEveryAncestorAndReparenting) {
    Scene scene;
    auto& top = scene.CreateObject("top");
    auto& mid = scene.CreateObject("mid", &top.transform);
    auto& leaf = scene.CreateObject("leaf", &mid.transform);
    auto& elsewhere = scene.CreateObject("elsewhere");

    top.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    // Switched off while top is off as well: mid's own flag must be remembered and still hold the
    // leaf inactive when top comes back.
    mid.SetActive(false);
    top.SetActive(true);
    EXPECT_TRUE(top.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());  // mid is still off

    leaf.transform.SetParent(&elsewhere.transform);
    EXPECT_TRUE(leaf.activeInHierarchy());
    elsewhere.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    // The leaf now hangs directly under top, so mid, which is still off, no longer counts.
    leaf.transform.SetParent(&top.transform);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_EQ(scene.Find("leaf"), &leaf);
}

// What an activation callback sees of the objects below: already their new activity.
class ActivityWitness : public Component {
  public:
    // The watched pointer is held by reference and read at the time of the callback, so it must be
    // set before activity changes.
    explicit ActivityWitness(const GameObject*& watched, std::vector<bool>& log)
        : watched(watched), log(log) {}
    void OnActivate() override { log.push_back(watched->activeInHierarchy()); }
    void OnDeactivate() override { log.push_back(watched->activeInHierarchy()); }

  private:
    const GameObject*& watched;
    std::vector<bool>& log;
};

TEST(HierarchyActivity, CallbacksSeeTheWholeSubtreesNewActivity) {
    Scene scene;
    const GameObject* watched = nullptr;
    std::vector<bool> log;
    auto& top = scene.CreateObject("top");
    auto& mid = scene.CreateObject("mid", &top.transform);
    auto& leaf = scene.CreateObject("leaf", &mid.transform);
    watched = &leaf;
    // The witness sits between the switched object and the watched one. If callbacks ran while the
    // change was still travelling down, the leaf would show its old state and the log would read
    // true, false.
    mid.AddComponent<ActivityWitness>(watched, log);
    scene.Start();
    top.SetActive(false);
    top.SetActive(true);
    EXPECT_EQ(log, (std::vector<bool>{false, true}));
}

}  // namespace
