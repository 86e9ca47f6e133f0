#pragma once
// The game's classes live in namespace game and speak the engine's vocabulary by name: each
// word the game takes from the engine is listed here once, so a reader sees where it comes
// from and no other engine name leaks into the game's scope.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Animation;
class AnimationClip;
class Animator;
class Camera;
class Collider;
struct Collision;
class Component;
class GameObject;
class Input;
class Log;
class MeshRenderer;
struct NextFrame;
class PhysicsWorld;
class PreferenceStore;
struct Ray;
class Rigidbody;
class Sequence;
class SphereCollider;
class StoreTransaction;
class TrailRenderer;
class Transform;
struct Touch;
struct Wait;
struct WaitRealtime;
enum class Key;
enum class TouchPhase;
void AppendOneDecimal(std::string& out, float value);
}  // namespace engine

namespace game {
using engine::Animation;
using engine::AnimationClip;
using engine::Animator;
using engine::AppendOneDecimal;
using engine::Camera;
using engine::Clamp;
using engine::Collider;
using engine::Collision;
using engine::Color;
using engine::Component;
using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Lerp;
using engine::Log;
using engine::LookRotation;
using engine::MeshRenderer;
using engine::MoveTowards;
using engine::NextFrame;
using engine::PhysicsWorld;
using engine::PreferenceStore;
using engine::Quat;
using engine::Ray;
using engine::Rigidbody;
using engine::Sequence;
using engine::SphereCollider;
using engine::StoreTransaction;
using engine::Touch;
using engine::TouchPhase;
using engine::TrailRenderer;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Wait;
using engine::WaitRealtime;
}  // namespace game
