/*
 * Simulates and draws particles from the timelines of the scene's particle systems. Observe finds
 * the systems, drops the state of disabled ones and passes the others to Advance, which births
 * what fell due since the last look, removes the expired and trims to the system's count. Draw
 * computes position and fade directly from each particle's age, so frame rate does not change its
 * path. It uses the clock and lifetime stored by Advance, so Observe must run first.
 */
#include "engine/render/gl/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine::gl {
namespace {

// A small deterministic hash, so the same scene gives the same particles on every machine.
float Hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // The low 24 bits fit a float exactly, so the result runs from 0 to 1, both included.
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

Vec3 HueColor(float h) {
    const Vec3 k(0, 2.0f / 3.0f, 1.0f / 3.0f);
    Vec3 rgb;
    for (int i = 0; i < 3; ++i) {
        // Each channel is a ramp over the hue circle, shifted by a third. For h = 0 the clamped
        // values are (1, 0, 0), which the last line softens to (0.95, 0.05, 0.05).
        const float p = std::fabs(std::fmod(h + k[i], 1.0f) * 6.0f - 3.0f);
        rgb[i] = Clamp(p - 1.0f, 0, 1);
    }
    return rgb * 0.9f + Vec3(0.05f);
}

// Bursts (celebrations) fly up and out and fall as confetti; a steady emission (a trail)
// drifts slowly about its birth place.
ParticlePass::Particle Spawn(const ParticleSystem& s, std::uint32_t serial, const Vec3& at,
                             double birth, bool burst) {
    // Three hash inputs per serial keep particles from sharing them: serial 1 uses 4, 5 and 6,
    // serial 2 uses 7, 8 and 9.
    const float a = Hash01(serial * 3 + 1) * 6.2831853f;
    const float b = Hash01(serial * 3 + 2);
    const float c = Hash01(serial * 3 + 3);
    Vec3 dir;
    if (burst) {
        const float up = 0.35f + 0.65f * b;
        // Completes a unit vector, so the direction does not affect speed: up = 0.6 gives side =
        // 0.8.
        const float side = std::sqrt(1 - up * up);
        dir = Vec3(std::cos(a) * side, up, std::sin(a) * side);
    } else {
        // An even height in -1 to 1 with an even angle spreads directions evenly over the sphere.
        const float z = b * 2 - 1;
        const float r = std::sqrt(1 - z * z);
        dir = Vec3(std::cos(a) * r, z, std::sin(a) * r) * 0.25f;
    }
    ParticlePass::Particle p;
    p.origin = at;
    p.velocity = dir * s.startSpeed * (0.7f + 0.6f * c);
    p.birth = birth;
    p.size = s.startSize * (burst ? 0.6f + 0.8f * c : 1.0f);
    Vec4 color = ToLinear(s.startColor);
    const bool white = s.startColor.r > 0.95f && s.startColor.g > 0.95f && s.startColor.b > 0.95f;
    // A nearly white burst gets a random hue per particle and keeps the start colour's alpha.
    if (burst && white) color = Vec4(HueColor(Hash01(serial * 7 + 5)), color.a);
    p.color = color;
    p.burst = burst;
    return p;
}

double SystemClock(const ParticleSystem& s) {
    const Time& t = s.scene().time;
    return s.useUnscaledTime ? t.realtimeSinceStartup : t.time;
}

}  // namespace

void ParticlePass::Advance(const ParticleSystem& s, Emitter& e) {
    const double now = SystemClock(s);
    const double t = s.time();
    const Vec3 position = s.transform().position();
    e.now = now;
    // The floor keeps Draw's division by the lifetime finite.
    e.lifetime = std::max(0.01f, s.startLifetime);
    // time() is a float: its start moves by rounding alone, so only a jump of a millisecond or
    // more counts as a new Play.
    if (!e.seen || t + 1e-6 < e.lastPlayTime || std::fabs((now - t) - e.playStart) > 1e-3) {
        // A Play since the last look: a fresh timeline; the particles already out live on.
        const bool fresh = !e.seen;
        e.seen = true;
        e.playStart = now - t;
        e.continuousBorn = 0;
        e.burstsFired = 0;
        // A first look starts at the current time, so earlier steady emission is not made up for;
        // a replay starts at 0 to include what was due since Play.
        e.lastPlayTime = fresh ? t : 0;
        if (fresh) e.lastPosition = position;
    }
    const double from = e.lastPlayTime;
    const double span = t - from;
    auto at = [&](double playTime) {
        // Places a birth along the emitter's path since the last look: from 1.0 to 1.2, a birth at
        // 1.05 lies a quarter of the way. With no time passed it uses the current position.
        const float f = span > 1e-9 ? static_cast<float>((playTime - from) / span) : 1.0f;
        return e.lastPosition + (position - e.lastPosition) * Clamp(f, 0, 1);
    };
    if (s.isEmitting()) {
        // After a long gap, births that would already have expired are skipped.
        const double oldest = std::max(from, t - e.lifetime);
        if (s.emissionRate > 0) {
            const double step = 1.0 / s.emissionRate;
            // Particle n is due at n * step. At rate 4, with 5 born, going from 1.0 to 1.6 births
            // n = 5 and 6, at 1.25 and 1.5. The stored count stops n = 4, due at exactly 1.0, from
            // being born twice.
            long n = std::max(e.continuousBorn, static_cast<long>(std::ceil(oldest / step)));
            for (; n * step <= t; ++n)
                e.live.push_back(Spawn(s, ++e.serial, at(n * step), e.playStart + n * step, false));
            e.continuousBorn = n;
        }
        if (s.burstCount > 0) {
            // Without looping the second burst lies out of reach at 1e30. Looping with duration 5,
            // time 11 has bursts due at 0, 5 and 10.
            const double cycle = s.looping && s.duration > 0 ? s.duration : 1e30;
            for (; e.burstsFired * cycle <= t; ++e.burstsFired) {
                const double when = e.burstsFired * cycle;
                // An expired burst still counts as fired, because continue runs the loop's
                // increment.
                if (when + e.lifetime < t) continue;
                for (int i = 0; i < s.burstCount; ++i)
                    e.live.push_back(Spawn(s, ++e.serial, at(when), e.playStart + when, true));
            }
        }
    }
    std::erase_if(e.live, [&](const Particle& p) { return now - p.birth > e.lifetime; });
    // The system's own count rules: a Clear or the particle limit removes the oldest.
    const size_t allowed = static_cast<size_t>(std::max(0, s.particleCount()));
    if (e.live.size() > allowed)
        e.live.erase(e.live.begin(), e.live.begin() + static_cast<long>(e.live.size() - allowed));
    // Stored last, because the births above interpolate from the previous position.
    e.lastPlayTime = t;
    e.lastPosition = position;
}

void ParticlePass::Observe(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        for (const auto& component : object->Components()) {
            const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
            if (!system) continue;
            if (!system->isActiveAndEnabled()) {
                // Dropping the state removes the live particles at once; if enabled again, the
                // system is treated as newly seen.
                emitters.erase(system);
                continue;
            }
            Advance(*system, emitters[system]);
        }
    }
}

const std::vector<ParticlePass::Particle>* ParticlePass::Live(const ParticleSystem& s) const {
    const auto it = emitters.find(&s);
    return it == emitters.end() ? nullptr : &it->second.live;
}

void ParticlePass::Draw(const SceneView& view, SpriteBatch& batch) {
    const Vec3 right = Vec3(view.cameraToWorld[0]);
    const Vec3 up = Vec3(view.cameraToWorld[1]);
    // One flush draws one shape, so the round puffs and square confetti are batched in separate
    // passes.
    for (const bool bursts : {false, true}) {
        for (const auto& [system, e] : emitters) {
            for (const Particle& p : e.live) {
                if (p.burst != bursts) continue;
                const float age = static_cast<float>(e.now - p.birth);
                const float life = Clamp(age / e.lifetime, 0, 1);
                Vec3 pos = p.origin + p.velocity * age;
                float half = p.size * 0.5f;
                Vec4 color = p.color;
                if (p.burst) {
                    // Confetti slows in the air and falls.
                    const float drag = (1 - std::exp(-1.5f * age)) / 1.5f;
                    // The drag factor is exp(-1.5 * age) integrated over time: at age 1 the
                    // particle has travelled about 0.52 of its velocity, and in the end at most
                    // 0.67. The fall of 1.2 * age * age is added on top.
                    pos = p.origin + p.velocity * drag + Vec3(0, -1.2f, 0) * age * age;
                    // Opaque for the first 70% of life, then a linear fade: at life 0.85 half the
                    // alpha is left.
                    color.a *= 1 - std::max(0.0f, life - 0.7f) / 0.3f;
                } else {
                    half *= 1 - 0.6f * life;
                    color.a *= 1 - life;
                }
                batch.AddQuad(pos, right * half, up * half, color);
            }
        }
        batch.Flush(view.viewProjection, bursts ? SpriteShape::Square : SpriteShape::Round);
    }
}

}  // namespace engine::gl
