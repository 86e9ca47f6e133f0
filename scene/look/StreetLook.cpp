#include "scene/look/StreetLook.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/ThemeManager.h"
#include "scene/field/RunLayers.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"
#include "scene/look/MeshBuilder.h"
#include "scene/look/Paint.h"

namespace scene::look {
namespace {

using engine::Vec3;
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// The street's rings about the ground's centre, outside the boundary: a strip of bare earth
// where the onlookers stand, the road, its kerb, then the houses. All lie beyond the wall's inner
// face, so nothing of the street is in play; none of it has a collider.
constexpr float kOnlookerRadius = 67;
constexpr float kRoadInner = 69;
constexpr float kRoadOuter = 77;
constexpr float kHouseRadius = 80;

Vec3 Point(const Mat4& m, const Vec3& p) {
    return Vec3(m * engine::Vec4(p, 1));
}
Vec3 Direction(const Mat4& m, const Vec3& v) {
    return glm::normalize(Vec3(m * engine::Vec4(v, 0)));
}

// The open ground: broad patches of worn grass and darker, trodden earth, too large for the
// tiled texture to show.
engine::Mesh Ground(MeshBuilder& b) {
    engine::Mesh mesh = b.Build("StreetGround");
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3& p = mesh.positions[i];
        const float n = Fractal(p.x / 25 + 30, p.z / 25 + 30, 3, 64, 93);
        const float grass = Fractal(p.x / 18 + 70, p.z / 18 + 70, 2, 64, 94);
        Color c = Shade(Color{1, 1, 1, 1}, 0.8f + 0.35f * n);
        if (grass > 0.55f) c = Mix(c, Color{0.75f, 0.9f, 0.55f, 1}, (grass - 0.55f) * 2.2f);
        mesh.colors[i] = c;
    }
    return mesh;
}

// A point on the ground at an angle and radius about the centre (in the centre's space), and
// the yaw that faces the centre from there.
Vec3 Around(float angleDegrees, float radius, float y = 0) {
    return Vec3(std::cos(angleDegrees * kDegrees) * radius, y,
                std::sin(angleDegrees * kDegrees) * radius);
}
float YawToCentre(float angleDegrees) {
    const Vec3 in = -Around(angleDegrees, 1);
    return std::atan2(in.x, in.z) / kDegrees;
}
Mat4 Place(float angleDegrees, float radius, float y = 0) {
    return Translate(Around(angleDegrees, radius, y)) *
           Rotate(Vec3(0, YawToCentre(angleDegrees), 0));
}

// A frame whose y axis runs from a to b (for poles and wires between two points).
Mat4 Along(const Vec3& a, const Vec3& b) {
    const Vec3 y = glm::normalize(b - a);
    const Vec3 side = std::fabs(y.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 x = glm::normalize(glm::cross(side, y));
    const Vec3 z = glm::cross(x, y);
    Mat4 m(1);
    m[0] = engine::Vec4(x, 0);
    m[1] = engine::Vec4(y, 0);
    m[2] = engine::Vec4(z, 0);
    m[3] = engine::Vec4(a, 1);
    return m;
}

// A triangle or quad that faces `out`, whatever order its corners come in.
void Facing(MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, const Vec3& out) {
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), out) < 0) std::swap(p1, p2);
    b.Triangle(p0, p1, p2);
}

struct Street {
    MeshBuilder ground, road, kerb, bodies, roofs, walls, bark, leaves, wires, tyres, glass;
    std::vector<MeshBuilder> fronts = std::vector<MeshBuilder>(6);
    std::vector<MeshBuilder> cars = std::vector<MeshBuilder>(6);
};

// One house: its front (door, windows) towards the ground, plaster sides and back, and a tiled
// gable roof or a flat one with a parapet.
void AddHouse(Street& s, int index, float angle, float width) {
    const float h = 6.0f + 3.5f * Hash(static_cast<std::uint32_t>(index), 11);
    const float d = 8.0f + 2.0f * Hash(static_cast<std::uint32_t>(index), 12);
    const Mat4 at = Place(angle, kHouseRadius + d / 2);
    // The front faces the centre: local +z.
    s.fronts[static_cast<size_t>(index % 6)].Quad(
        Point(at, Vec3(width / 2, 0, d / 2)), Point(at, Vec3(width / 2, h, d / 2)),
        Point(at, Vec3(-width / 2, h, d / 2)), Point(at, Vec3(-width / 2, 0, d / 2)));
    // The rest of the walls, a little inside the front so it shows.
    s.bodies.Box(Vec3(width, h, d - 0.02f), at * Translate(Vec3(0, h / 2, -0.01f)));
    const bool gable = Hash(static_cast<std::uint32_t>(index), 13) < 0.6f;
    if (gable) {
        const float o = 0.4f, rise = 2.2f;
        const Vec3 fl(width / 2 + o, h, d / 2 + o), fr(-width / 2 - o, h, d / 2 + o);
        const Vec3 bl(width / 2 + o, h, -d / 2 - o), br(-width / 2 - o, h, -d / 2 - o);
        const Vec3 rl(width / 2 + o, h + rise, 0), rr(-width / 2 - o, h + rise, 0);
        auto P = [&](const Vec3& p) { return Point(at, p); };
        const Vec3 up = Direction(at, Vec3(0, 1, 0));
        const Vec3 front = Direction(at, Vec3(0, 0, 1)), right = Direction(at, Vec3(1, 0, 0));
        Facing(s.roofs, P(fl), P(rl), P(rr), front + up);
        Facing(s.roofs, P(fl), P(rr), P(fr), front + up);
        Facing(s.roofs, P(bl), P(rr), P(rl), up - front);
        Facing(s.roofs, P(bl), P(br), P(rr), up - front);
        // The gable ends, in plaster.
        const Vec3 el(width / 2, h, d / 2), er(width / 2, h, -d / 2), et(width / 2, h + rise, 0);
        Facing(s.bodies, P(el), P(er), P(et), right);
        const Vec3 wl(-width / 2, h, d / 2), wr(-width / 2, h, -d / 2), wt(-width / 2, h + rise, 0);
        Facing(s.bodies, P(wl), P(wr), P(wt), -right);
    } else {
        // A flat roof behind a parapet, with a water tank on some.
        s.bodies.Box(Vec3(width, 0.8f, 0.25f), at * Translate(Vec3(0, h + 0.4f, d / 2 - 0.12f)));
        s.bodies.Box(Vec3(width, 0.8f, 0.25f), at * Translate(Vec3(0, h + 0.4f, -d / 2 + 0.12f)));
        if (index % 3 == 0)
            s.tyres.Cylinder(0.7f, 0.7f, 1.2f, 12, at * Translate(Vec3(width / 4, h, -d / 4)));
    }
}

void AddTree(Street& s, float angle, float radius, float size) {
    const Mat4 at = Place(angle, radius);
    s.bark.Cylinder(0.22f * size, 0.15f * size, 3.2f * size, 8, at);
    s.leaves.Sphere(2.0f * size, 12, 8, at * Translate(Vec3(0, 3.8f * size, 0)));
    s.leaves.Sphere(1.5f * size, 10, 6, at * Translate(Vec3(0.9f * size, 3.2f * size, 0.5f)));
    s.leaves.Sphere(1.4f * size, 10, 6, at * Translate(Vec3(-0.8f * size, 3.4f * size, -0.4f)));
}

// A parked car along the road: body, cabin with its windows, four wheels.
void AddCar(Street& s, int index, float angle) {
    const Mat4 at = Place(angle, kRoadOuter - 1.4f) * Rotate(Vec3(0, 90, 0));
    MeshBuilder& paint = s.cars[static_cast<size_t>(index % 6)];
    paint.Box(Vec3(1.75f, 0.7f, 4.1f), at * Translate(Vec3(0, 0.65f, 0)));
    paint.Box(Vec3(1.6f, 0.12f, 2.0f), at * Translate(Vec3(0, 1.55f, -0.2f)));
    s.glass.Box(Vec3(1.55f, 0.5f, 2.1f), at * Translate(Vec3(0, 1.25f, -0.2f)));
    for (const float x : {-0.8f, 0.8f})
        for (const float z : {-1.3f, 1.3f})
            s.tyres.Cylinder(0.33f, 0.33f, 0.22f, 12,
                             at * Translate(Vec3(x - 0.11f, 0.33f, z)) * Rotate(Vec3(0, 0, -90)));
}

// A scooter on its stand: two small wheels, the floorboard, the body and the handlebar.
void AddScooter(Street& s, int index, float angle) {
    const Mat4 at = Place(angle, kRoadOuter - 0.8f) * Rotate(Vec3(0, 90, 0));
    MeshBuilder& paint = s.cars[static_cast<size_t>((index + 3) % 6)];
    for (const float z : {-0.55f, 0.55f})
        s.tyres.Cylinder(0.22f, 0.22f, 0.1f, 10,
                         at * Translate(Vec3(-0.05f, 0.22f, z)) * Rotate(Vec3(0, 0, -90)));
    paint.Box(Vec3(0.36f, 0.1f, 0.8f), at * Translate(Vec3(0, 0.32f, 0)));
    paint.Box(Vec3(0.42f, 0.45f, 0.6f), at * Translate(Vec3(0, 0.6f, -0.35f)));
    paint.Box(Vec3(0.2f, 0.75f, 0.15f), at * Translate(Vec3(0, 0.7f, 0.52f)));
    s.tyres.Box(Vec3(0.6f, 0.05f, 0.05f), at * Translate(Vec3(0, 1.08f, 0.52f)));
    s.tyres.Box(Vec3(0.32f, 0.1f, 0.55f), at * Translate(Vec3(0, 0.88f, -0.35f)));
}

// Poles along the far side of the road with sagging wires from each to the next.
void AddPolesAndWires(Street& s) {
    const float radius = kRoadOuter + 0.6f, height = 8.5f;
    const int poles = 40;
    for (int i = 0; i < poles; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / poles;
        const float a1 = 360.0f * static_cast<float>(i + 1) / poles;
        const Vec3 base = Around(a0, radius);
        s.wires.Cylinder(0.12f, 0.09f, height, 6, Translate(base));
        s.wires.Box(Vec3(1.6f, 0.1f, 0.1f), Place(a0, radius, height - 0.4f));
        for (const float side : {-0.7f, 0.0f, 0.7f}) {
            const float drop = side == 0.0f ? 0.0f : 0.35f;
            const Vec3 tangent0 = Direction(Place(a0, 1), Vec3(1, 0, 0));
            const Vec3 tangent1 = Direction(Place(a1, 1), Vec3(1, 0, 0));
            const Vec3 p0 = Around(a0, radius, height - 0.3f - drop) + tangent0 * side;
            const Vec3 p1 = Around(a1, radius, height - 0.3f - drop) + tangent1 * side;
            const Vec3 mid = (p0 + p1) * 0.5f - Vec3(0, 0.9f, 0);
            for (const auto& [a, b] : {std::pair{p0, mid}, std::pair{mid, p1}})
                s.wires.Cylinder(0.02f, 0.02f, glm::length(b - a), 3, Along(a, b), false);
        }
    }
}

// Low garden walls between the road and some of the houses.
void AddGardenWall(Street& s, float angle, float width) {
    s.walls.Box(Vec3(width, 1.1f, 0.3f),
                Place(angle, kRoadOuter + 1.6f) * Translate(Vec3(0, 0.55f, 0)));
}

void BuildGround(Street& s) {
    const float size = 2 * (field::kWallRadius + 40);
    s.ground.Grid({size, size}, 96, 96, {size / 8, size / 8}, Translate(Vec3(0, -0.002f, 0)));
    // The boundary, chalked on the earth.
    s.kerb.Annulus(field::kRunLayerRadii.back() - 0.12f, field::kRunLayerRadii.back() + 0.12f, 256,
                   1, Translate(Vec3(0, 0.012f, 0)));
    s.road.Annulus(kRoadInner, kRoadOuter, 192, 6, Translate(Vec3(0, 0.015f, 0)));
    // Kerbs on both sides of the road.
    for (const float r : {kRoadInner, kRoadOuter}) {
        MeshBuilder& k = s.kerb;
        k.Lathe({Vec2(r, 0), Vec2(r, 0.18f)}, 192, Mat4(1), false, 60, true);
        k.Annulus(r, r + 0.3f, 192, 1, Translate(Vec3(0, 0.18f, 0)));
        k.Lathe({Vec2(r + 0.3f, 0), Vec2(r + 0.3f, 0.18f)}, 192, Mat4(1), false, 60, false);
    }
}

void BuildHousesAndStreetLife(Street& s) {
    int index = 0;
    float angle = 0;
    while (angle < 360) {
        const float width = 8.0f + 5.0f * Hash(static_cast<std::uint32_t>(index), 10);
        const float span = width / (kHouseRadius * kDegrees);
        // Every so often an open lot with a tree instead of a house.
        if (Hash(static_cast<std::uint32_t>(index), 14) < 0.12f) {
            AddTree(s, angle + span / 2, kHouseRadius + 4, 1.3f);
        } else if (angle + span < 360) {
            AddHouse(s, index, angle + span / 2, width);
            if (index % 2 == 0) AddGardenWall(s, angle + span / 2, width * 0.8f);
        }
        angle += span + 1.6f / (kHouseRadius * kDegrees);
        ++index;
    }
    // Trees along the road, parked cars and scooters at the kerb.
    for (int i = 0; i < 14; ++i) {
        const float a = 360.0f * static_cast<float>(i) / 14 + 9;
        AddTree(s, a, kRoadOuter + 2.6f, 0.9f + 0.4f * Hash(static_cast<std::uint32_t>(i), 20));
    }
    for (int i = 0; i < 16; ++i) {
        const float a =
            360.0f * static_cast<float>(i) / 16 + 4 + 8 * Hash(static_cast<std::uint32_t>(i), 21);
        if (i % 3 == 2)
            AddScooter(s, i, a);
        else
            AddCar(s, i, a);
    }
    AddPolesAndWires(s);
}

// A few people watching from the edge of the ground in their everyday clothes.
void BuildOnlookers(engine::Scene& scene, engine::GameObject& root, const LookAssets& a) {
    const float angles[] = {20, 28, 75, 110, 118, 160, 205, 240, 300, 335};
    int i = 0;
    for (const float angle : angles) {
        auto& person = scene.CreateObject("Onlooker" + std::to_string(i), &root.transform);
        person.transform.SetPosition(field::kGroundCentre + Around(angle, kOnlookerRadius));
        person.transform.SetEulerAngles(Vec3(0, YawToCentre(angle), 0));
        BuildSkeleton(scene, person.transform);
        FigureStyle style;
        if (!a.streetTextures.empty())
            style.clothes =
                a.streetTextures[static_cast<size_t>(i * 5 + 3) % a.streetTextures.size()];
        DressFigure(scene, person.transform, style);
        ++i;
    }
}

// Each piece of the street, one mesh apiece, in a fixed order: its name, the builder it comes
// from, its material and whether it casts shadows.
template <class Visit>
void ForEachPiece(Street& s, const LookAssets& a, Visit visit) {
    visit("Ground", s.ground, a.dirt, false);
    visit("Road", s.road, a.road, false);
    visit("Kerbs", s.kerb, a.plaster, false);
    for (size_t i = 0; i < s.fronts.size() && i < a.houseFronts.size(); ++i)
        visit("HouseFronts" + std::to_string(i), s.fronts[i], a.houseFronts[i], true);
    visit("Houses", s.bodies, a.plaster, true);
    visit("Roofs", s.roofs, a.roofTiles, true);
    visit("GardenWalls", s.walls, a.plaster, true);
    visit("TreeTrunks", s.bark, a.bark, true);
    visit("TreeLeaves", s.leaves, a.leaves, true);
    visit("PolesAndWires", s.wires, a.wire, false);
    visit("Tyres", s.tyres, a.tyre, true);
    visit("CarWindows", s.glass, a.glass, true);
    for (size_t i = 0; i < s.cars.size() && i < a.carPaints.size(); ++i)
        visit("Vehicles" + std::to_string(i), s.cars[i], a.carPaints[i], true);
}

// On the street's root: the first time the street is shown, in the frame that shows it, lays
// the street out into its meshes and paints its pictures, so that no frame draws it blank.
// Every launch starts in the stadium, and many never leave it.
class BuildWhenShown : public engine::Component {
  public:
    BuildWhenShown(LookAssets& assets, std::vector<engine::Mesh*> meshes)
        : assets(assets), meshes(std::move(meshes)) {}
    void OnWire() override {
        if (gameObject().activeInHierarchy()) Build();
    }
    void OnActivate() override { Build(); }

  private:
    void Build() {
        if (built) return;
        built = true;
        PaintStreetLook(assets);
        Street s;
        BuildGround(s);
        BuildHousesAndStreetLife(s);
        size_t next = 0;
        ForEachPiece(s, assets,
                     [&](const std::string& name, MeshBuilder& b, engine::Material*, bool) {
                         engine::Mesh& mesh = *meshes[next++];
                         mesh = name == "Ground" ? Ground(b) : b.Build("Street" + name);
                     });
    }

    LookAssets& assets;
    std::vector<engine::Mesh*> meshes;
    bool built = false;
};

// The stadium's scenery that the street replaces: everything of the stadium's look but its sky.
std::vector<engine::GameObject*> StadiumScenery(engine::Scene& scene) {
    std::vector<engine::GameObject*> scenery;
    engine::GameObject* stadium = scene.FindIncludingInactive("StadiumLook");
    if (!stadium) return scenery;
    for (engine::Transform* child : stadium->transform.Children()) {
        const std::string& name = child->gameObject->name;
        if (name == "Sky" || name == "Clouds") continue;
        scenery.push_back(child->gameObject);
    }
    return scenery;
}

}  // namespace

void BuildStreetLook(engine::Scene& scene) {
    LookAssets& a = PrepareLook(scene);
    if (scene.FindIncludingInactive("StreetLook")) return;
    auto& root = scene.CreateObject("StreetLook");
    // The pieces' objects are made now, their meshes empty until the street is first shown.
    auto& store = scene.System<engine::AssetStore>();
    std::vector<engine::Mesh*> meshes;
    Street unlaid;
    ForEachPiece(
        unlaid, a,
        [&](const std::string& name, MeshBuilder&, engine::Material* material, bool castShadows) {
            auto& go = scene.CreateObject(name, &root.transform);
            go.transform.SetPosition(field::kGroundCentre);
            auto& r = go.AddComponent<engine::MeshRenderer>();
            meshes.push_back(&store.Add<engine::Mesh>("Street" + name));
            r.mesh = meshes.back();
            r.sharedMaterial = material;
            r.castShadows = castShadows;
        });
    root.AddComponent<BuildWhenShown>(a, std::move(meshes));
    BuildOnlookers(scene, root, a);

    for (const auto& o : scene.Objects())
        if (auto* theme = o->GetComponent<game::ThemeManager>()) {
            theme->streetModeRelatedAssets = {&root};
            theme->proModeRelatedAssets = StadiumScenery(scene);
        }
    // Every launch starts in the pro theme.
    root.SetActive(false);
}

}  // namespace scene::look
