#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Material;
class Mesh;
class Scene;
class Texture;
}  // namespace engine

namespace scene::look {

// How much of the look a scene needs.
struct LookOptions {
    // Paint the textures and synthesize the sounds, for the windowed game. Without it (the
    // headless game and its tests) textures keep only their sizes and sounds are silences of
    // the same lengths: the same objects, renderers and clips, made in a blink.
    bool presentation = false;
    // Synthesize the sounds even when the look is not presented: the mix is recorded.
    bool sounds = false;
};

// The shared assets of the look, made once per scene: textures, materials and the meshes
// that many objects use. Kept in the scene's asset store under the name "LookAssets".
struct LookAssets {
    std::string name = "LookAssets";
    LookOptions options;

    // Ground and stadium.
    engine::Texture* grassTexture = nullptr;
    engine::Texture* pitchTexture = nullptr;
    engine::Texture* ballTexture = nullptr;
    engine::Texture* cloudTexture = nullptr;
    engine::Texture* crowdTexture = nullptr;
    engine::Texture* boardTexture = nullptr;
    engine::Texture* concreteTexture = nullptr;
    engine::Material* grass = nullptr;
    engine::Material* pitch = nullptr;
    engine::Material* ball = nullptr;
    engine::Material* wood = nullptr;  // stumps and bails
    engine::Material* bat = nullptr;
    engine::Material* batGrip = nullptr;
    engine::Material* sky = nullptr;
    engine::Material* clouds = nullptr;
    engine::Material* crowd = nullptr;
    engine::Material* concrete = nullptr;
    engine::Material* roof = nullptr;
    engine::Material* steel = nullptr;
    engine::Material* lamp = nullptr;
    engine::Material* rope = nullptr;
    engine::Material* boards = nullptr;
    engine::Material* cursor = nullptr;

    // Figures: three skin tones (body and face), the printed kits of the eight teams (shirt
    // and trousers on one texture; pads, gloves and helmet on another), and street clothes.
    std::array<engine::Texture*, 3> skinTextures{};
    std::array<engine::Texture*, 3> faceTextures{};
    std::array<engine::Material*, 3> skin{};
    std::array<engine::Material*, 3> face{};
    std::array<engine::Texture*, 8> jerseyTextures{};
    std::array<engine::Texture*, 8> kitTextures{};
    std::vector<engine::Texture*> streetTextures;
    engine::Texture* keeperKitTexture = nullptr;
    engine::Texture* umpireTexture = nullptr;
    engine::Material* shirt = nullptr;
    engine::Material* trousers = nullptr;
    engine::Material* kit = nullptr;

    // The street look: house fronts in several colours, roofs, the road, the dusty ground and
    // the plain paints of walls, cars, trees and wires.
    std::vector<engine::Material*> houseFronts;
    engine::Material* roofTiles = nullptr;
    engine::Material* road = nullptr;
    engine::Material* dirt = nullptr;
    engine::Material* plaster = nullptr;
    engine::Material* bark = nullptr;
    engine::Material* leaves = nullptr;
    engine::Material* wire = nullptr;
    engine::Material* tyre = nullptr;
    engine::Material* glass = nullptr;
    std::vector<engine::Material*> carPaints;

    // The street look's paintings (its ground, houses and clothes), left undone until the look
    // is first shown: every launch starts in the stadium, and many never leave it.
    std::vector<std::function<void()>> streetPaintings;
};

// Paints the street look's pictures if they are not painted yet, on every core.
void PaintStreetLook(LookAssets& assets);

// Makes the look's shared assets for the scene, or returns those made already (the first call
// decides the options).
LookAssets& PrepareLook(engine::Scene& scene, const LookOptions& options = {});

// The texture sizes, shared by the painted and the headless forms.
inline constexpr int kJerseySize = 256;
inline constexpr int kKitSize = 128;

}  // namespace scene::look
