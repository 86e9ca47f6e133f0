/*
 * Holds the shared figure's bones in one table of paths and rest offsets, and answers everything
 * from it: building the transforms, listing the paths and giving a bone's rest position. Clips and
 * builders therefore agree on names and offsets, provided they use the same proportions. The
 * slashes in a path define the hierarchy.
 */
#include "scene/figures/Skeleton.h"

#include <string_view>

#include "engine/core/Scene.h"

namespace scene {
namespace {

// The offset is a function of the proportions, so one table serves figures of different builds.
// Parents must come before their children, since BuildSkeleton finds a parent among the bones
// already made.
struct BoneDef {
    const char* path;
    engine::Vec3 (*rest)(const SkeletonProportions&);
};

// Bones hang down the limbs: each child sits at its parent's far end in the rest pose.
const BoneDef kBones[] = {
    {bone::Hips, [](const SkeletonProportions& p) { return engine::Vec3(0, p.hipHeight, 0); }},
    {bone::Spine, [](const SkeletonProportions&) { return engine::Vec3(0, 0.05f, 0); }},
    {bone::Chest, [](const SkeletonProportions& p) { return engine::Vec3(0, p.spine, 0); }},
    {bone::Neck, [](const SkeletonProportions& p) { return engine::Vec3(0, p.chest, 0); }},
    {bone::Head, [](const SkeletonProportions& p) { return engine::Vec3(0, p.neck, 0); }},
    {bone::LeftArm,
     [](const SkeletonProportions& p) {
         // Left is -x and right is +x. The shoulder uses the chest length that also places the
         // neck, lowered by 0.03.
         return engine::Vec3(-p.shoulderWidth, p.chest - 0.03f, 0);
     }},
    {bone::LeftForeArm,
     [](const SkeletonProportions& p) { return engine::Vec3(0, -p.upperArm, 0); }},
    {bone::LeftHand, [](const SkeletonProportions& p) { return engine::Vec3(0, -p.foreArm, 0); }},
    {bone::RightArm,
     [](const SkeletonProportions& p) {
         return engine::Vec3(p.shoulderWidth, p.chest - 0.03f, 0);
     }},
    {bone::RightForeArm,
     [](const SkeletonProportions& p) { return engine::Vec3(0, -p.upperArm, 0); }},
    {bone::RightHand, [](const SkeletonProportions& p) { return engine::Vec3(0, -p.foreArm, 0); }},
    {bone::LeftThigh, [](const SkeletonProportions& p) { return engine::Vec3(-p.hipWidth, 0, 0); }},
    {bone::LeftShin, [](const SkeletonProportions& p) { return engine::Vec3(0, -p.thigh, 0); }},
    {bone::LeftFoot, [](const SkeletonProportions& p) { return engine::Vec3(0, -p.shin, 0); }},
    {bone::RightThigh, [](const SkeletonProportions& p) { return engine::Vec3(p.hipWidth, 0, 0); }},
    {bone::RightShin, [](const SkeletonProportions& p) { return engine::Vec3(0, -p.thigh, 0); }},
    {bone::RightFoot, [](const SkeletonProportions& p) { return engine::Vec3(0, -p.shin, 0); }},
};

// "Hips/Spine" gives "Spine"; a path without a slash is returned whole. The result is a view into
// the caller's text, not a copy.
std::string_view LastName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "Hips/Spine" gives "Hips"; a top bone gives an empty view, which BuildSkeleton takes to mean the
// root itself.
std::string_view ParentPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

void BuildSkeleton(engine::Scene& scene, engine::Transform& root, const SkeletonProportions& p) {
    for (const BoneDef& def : kBones) {
        const std::string_view parentPath = ParentPath(def.path);
        engine::Transform* parent = parentPath.empty() ? &root : root.Find(parentPath);
        auto& go = scene.CreateObject(std::string(LastName(def.path)), parent);
        go.transform.SetLocalPosition(def.rest(p));
    }
}

const std::vector<const char*>& BonePaths() {
    // Filled on the first call and kept for the program's life, so the returned reference stays
    // valid. The order is the table's, parents first.
    static const std::vector<const char*> paths = [] {
        std::vector<const char*> all;
        for (const BoneDef& def : kBones) all.push_back(def.path);
        return all;
    }();
    return paths;
}

// The offset is relative to the parent bone, so a height above the root has to be summed along the
// path. An unknown path gives zero, just like a bone with no offset, so a misspelt name goes
// unnoticed here.
engine::Vec3 RestPosition(const std::string& bonePath, const SkeletonProportions& p) {
    for (const BoneDef& def : kBones)
        if (bonePath == def.path) return def.rest(p);
    return engine::Vec3(0);
}

}  // namespace scene
