/*
 * Splits the seats' mesh into slices that animate separately, and ties a frame-rate watcher to the
 * main camera. BuildCrowd filters the full mesh once per slice and gives each result a renderer
 * and a UVAnimation; the slices share one material but not their timings. AddFrameRateGuard works
 * apart from that.
 */
#include "scene/look/Crowd.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/VisualEnhancemmentManager.h"
#include "game/UVAnimation.h"
#include "scene/look/MeshBuilder.h"
#include "scene/look/Textures.h"

namespace scene::look {
namespace {

// The triangles of the mesh whose centres lie in one slice of angle about the y axis.
engine::Mesh Section(const engine::Mesh& all, int section, int sections) {
    const float turn = 2 * std::numbers::pi_v<float>;
    return TrianglesWhere(all, all.name + std::to_string(section), [&](engine::Vec3 c) {
        // Maps the angle from -pi..pi to 0..1: a centre on +x has angle 0, so 0.5, and falls in
        // section 8 of 16.
        const float along = (std::atan2(c.z, c.x) + std::numbers::pi_v<float>) / turn;
        // An angle of exactly pi gives 1.0 and so index 16; the clamp keeps that triangle in
        // section 15 instead of losing it.
        return std::min(sections - 1, static_cast<int>(along * static_cast<float>(sections))) ==
               section;
    });
}

}  // namespace

engine::GameObject& BuildCrowd(engine::Scene& scene, engine::GameObject& parent,
                               const engine::Mesh& seats, engine::Material* crowd) {
    auto& stands = scene.CreateObject("Stands", &parent.transform);
    auto& assets = scene.System<engine::AssetStore>();
    // The sections' rhythms come from a source of their own, so the game's draws stay as
    // they were.
    engine::Random rhythm(scene.seed() ^ 0x5EC7105u);
    for (int i = 0; i < kCrowdSections; ++i) {
        auto& section = scene.CreateObject("CrowdSection", &stands.transform);
        auto& r = section.AddComponent<engine::MeshRenderer>();
        r.mesh = &assets.Add<engine::Mesh>(Section(seats, i, kCrowdSections));
        r.sharedMaterial = crowd;
        r.castShadows = false;
        auto& uv = section.AddComponent<game::UVAnimation>();
        uv.textureMatrix = {kCrowdColumns, kCrowdRows};
        // Draw order matters: an extra draw here shifts the timings of all later sections.
        uv.timeBetweenFrames = rhythm.Range(0.09f, 0.16f);
        uv.minStartDelay = rhythm.Range(0.0f, 0.6f);
        // Built on the minimum, so the range can't invert.
        uv.maxStartDelay = uv.minStartDelay + rhythm.Range(0.2f, 1.2f);
        uv.delays.Seed(static_cast<std::uint32_t>(rhythm.Range(0, 1 << 30)));
        uv.animateCrowd = true;
    }
    return stands;
}

void AddFrameRateGuard(engine::Scene& scene) {
    for (const auto& o : scene.Objects()) {
        if (!o->CompareTag("MainCamera") || !o->GetComponent<engine::Camera>()) continue;
        auto* ao = o->GetComponent<engine::AmbientOcclusionEffect>();
        // A camera without the effect gets no guard, so TuneAmbientOcclusion, which adds a missing
        // one, has to run first. A repeated call adds no second guard.
        if (!ao || o->GetComponent<game::VisualEnhancemmentManager>()) continue;
        o->AddComponent<game::VisualEnhancemmentManager>().ambientEffect = ao;
    }
}

}  // namespace scene::look
