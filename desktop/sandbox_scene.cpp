/*
 * Fills a world with the try-out scene: lighting, terrain, sea, scattered plants and animals, a
 * camp, a camera and the canvas. One height field yields both the terrain mesh and the ground
 * height under most placed objects, so they stand on the surface that is drawn. The camera object
 * carries three components: one moves it round the island, one eases the blood overlay toward the
 * target polled from the canvas code, and one prints the frame time.
 */
#include "desktop/sandbox_scene.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "desktop/sandbox_canvas.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/geometry.h"
#include "platform/render/gui_layer.h"
#include "platform/render/lighting_component.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"
#include "platform/render/post_process_effect.h"

namespace desktop {
namespace {

constexpr float kIslandSize = 420.0f;
// landSpot takes its fractions of this radius: 0.5 means 75 units from the middle.
constexpr float kIslandRadius = 150.0f;

// Circles the island's middle at a fixed height, looking a little down at it.
class OrbitCamera : public dw::Component {
public:
    float radius = 235.0f;
    float height = 62.0f;
    float degreesPerSecond = 3.0f;
    float angle = 200.0f;

protected:
    // Without this the camera would stay at its default place until its first update.
    void onStart() override { place(); }
    void onUpdate() override {
        // Scaled by the frame time, so the speed does not depend on the frame rate: 3 degrees a
        // second make a full turn in 120 seconds. The angle is never wrapped, as sine and cosine
        // repeat anyway.
        angle += degreesPerSecond * world().time().deltaTime;
        place();
    }

private:
    void place() {
        const float a = glm::radians(angle);
        // Angle 0 puts the eye on the +z side and 90 on the +x side. With radius 235 and height 62
        // the view dips by about 15 degrees.
        const glm::vec3 eye(std::sin(a) * radius, height, std::cos(a) * radius);
        const glm::vec3 target(0.0f, 0.0f, 0.0f);
        object().setPosition(eye);
        // The look-at needs a unit direction that is not parallel to the up vector; a radius of 0
        // would break that.
        object().setRotation(glm::quatLookAtLH(glm::normalize(target - eye), glm::vec3(0, 1, 0)));
    }
};

// The overlay pass, gliding to the target the interface sets.
class SandboxBlood : public dw::PostProcessEffect {
public:
    dw::ShaderMaterial material{dw::kBloodOverlayShader};
    float amount = 0.0f;

protected:
    // These values stay in the material, so they are set once; only the blend amount changes from
    // frame to frame.
    void onCreate() override {
        material.setTexture("_BlendTex", dw::kBloodOverlayTexture);
        material.setTexture("_BumpMap", dw::kBloodOverlayNormalMap);
        material.setFloat("_EdgeSharpness", 1.0f);
        material.setFloat("_Distortion", 0.2f);
    }
    void onUpdate() override {
        // Covers a share of the remaining gap each frame: at 60 frames a second the share is 0.05,
        // so from 0 toward 1 it goes 0.05, then 0.0975. The cap at 1 makes a frame longer than a
        // third of a second land on the target instead of shooting past it.
        amount += (sandboxBloodTarget() - amount) * std::min(world().time().deltaTime * 3.0f, 1.0f);
    }

public:
    void renderImage(dw::PostPass& pass) override {
        material.setFloat("_BlendAmount", std::clamp(amount, 0.0f, 1.0f));
        // The draw is unconditional: at amount 0 the pass still runs.
        pass.draw(material);
    }
};

// The frame time in the top-left corner: smoothed, in milliseconds and frames per second.
class FrameTimeReadout : public dw::GuiLayer {
public:
    float smoothed = 1.0f / 60.0f;

protected:
    // Each frame moves the figure a tenth of the way to the newest time: after a steady 16.7 ms, a
    // single frame of 116.7 ms shows as 26.7. Unscaled time keeps the readout about real frames.
    void onUpdate() override { smoothed += (world().time().unscaledDeltaTime - smoothed) * 0.1f; }

public:
    void onGui(dw::GuiCanvas& gui) override {
        const glm::ivec2 s = gui.screenSize();
        char text[64];
        std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(smoothed * 1000.0f),
                      static_cast<double>(smoothed > 0.0f ? 1.0f / smoothed : 0.0f));
        const float top = static_cast<float>(s.y) * 0.25f;
        // The text height is 2 percent of the screen's, but at least 12: 1080 rows give 21, while
        // 500 would give 10 and get 12.
        gui.label({{20.0f, top}, {400.0f, top + 30.0f}}, text, std::max(12, s.y * 2 / 100), {1, 1, 1, 0.85f});
    }
};

// The model's name serves as the object's name and as the key for both meshes. Position, yaw and
// scale are relative to the parent.
dw::SceneObject& place(dw::World& world, dw::SceneObject& parent, const char* model, glm::vec3 at, float yawDegrees, float scale) {
    dw::SceneObject& o = world.createObject(model, &parent);
    o.setLocalPosition(at);
    o.setLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    o.setLocalScale(glm::vec3(scale));
    auto& mesh = o.addComponent<dw::MeshComponent>(world::models::shared(model), dw::Material{});
    // The far mesh is optional: if the handle is empty, the object keeps its one mesh at every
    // distance.
    if (dw::MeshHandle far = world::models::sharedFar(model)) mesh.setFarMesh(std::move(far), 90.0f);
    return o;
}

// A spot on land whose distance from the middle lies between the two fractions of the radius.
glm::vec3 landSpot(dw::Random& rnd, const dw::HeightField& field, float from, float to) {
    // Draws spots until one is high enough to count as land, and gives up after 50 misses.
    for (int tries = 0; tries < 50; ++tries) {
        const float a = rnd.range(0.0f, 6.2831853f);
        // Drawing the square of the fraction spreads the spots evenly over the area; a plain draw
        // would crowd them toward the middle. For 0.1 to 0.8 the halfway draw is 0.325, whose root
        // 0.57 gives 85.5 units.
        const float r = kIslandRadius * std::sqrt(rnd.range(from * from, to * to));
        const glm::vec3 p(std::cos(a) * r, 0.0f, std::sin(a) * r);
        const float h = field.sample(p.x, p.z);
        // Sunk by 0.05 so that a base on sloping ground does not show a gap.
        if (h > 0.6f) return {p.x, h - 0.05f, p.z};
    }
    // The fallback is the middle of the island, with no height test.
    return {0.0f, field.sample(0.0f, 0.0f), 0.0f};
}

} // namespace

void buildSandboxScene(dw::World& world, const SandboxCounts& counts) {
    dw::World::ConstructionScope scope(world);
    // One generator serves all placements in turn, so changing one count also moves whatever is
    // placed after it.
    dw::Random rnd(7);

    dw::SceneObject& environment = world.createObject("Environment");
    environment.addComponent<dw::LightingComponent>();

    const dw::HeightField field = dw::HeightField::island(96, kIslandSize, kIslandRadius, 7.0f, 3);
    dw::SceneObject& terrain = world.createObject("Terrain");
    terrain.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(dw::geometry::terrain(field)), dw::Material{});

    dw::SceneObject& sea = world.createObject("Sea");
    dw::Material water;
    water.kind = dw::SurfaceKind::Water;
    sea.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(dw::geometry::waterGrid(900.0f, 90)), water);

    // The canvas toggle finds this object by its name; renaming it here alone would leave the
    // toggle without effect.
    dw::SceneObject& nature = world.createObject("Nature");
    for (int i = 0; i < counts.trees; ++i) place(world, nature, "Tree", landSpot(rnd, field, 0.1f, 0.8f), rnd.range(0.0f, 360.0f), rnd.range(0.8f, 1.3f));
    for (int i = 0; i < counts.palms; ++i) place(world, nature, "Palm", landSpot(rnd, field, 0.8f, 0.97f), rnd.range(0.0f, 360.0f), rnd.range(0.9f, 1.2f));
    for (int i = 0; i < counts.rocks; ++i) place(world, nature, "Rock", landSpot(rnd, field, 0.2f, 0.95f), rnd.range(0.0f, 360.0f), rnd.range(0.6f, 2.0f));
    for (int i = 0; i < counts.bushes; ++i) place(world, nature, "Bush", landSpot(rnd, field, 0.1f, 0.9f), rnd.range(0.0f, 360.0f), rnd.range(0.7f, 1.4f));

    dw::SceneObject& animals = world.createObject("Animals");
    for (const char* kind : {"Rabbit", "Deer", "Crocodile", "Wolf"}) {
        for (int i = 0; i < counts.animalsOfEachKind; ++i) {
            // Made a std::string because == on two char pointers would compare addresses, not
            // letters.
            const float scale = std::string(kind) == "Rabbit" ? 2.0f : 1.5f;  // large enough to see from the orbit
            place(world, animals, kind, landSpot(rnd, field, 0.3f, 0.9f), rnd.range(0.0f, 360.0f), scale);
        }
    }

    // The camp: every structure, the player and the partner, near the middle.
    dw::SceneObject& camp = world.createObject("Camp");
    const char* structures[] = {"StorageBox", "Campfire", "Shelter", "TanningRack", "Player", "Partner"};
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 6.0f;
        // A ring of radius 14 around z = -60: the first structure stands at x = 14, the fourth at
        // x = -14.
        const glm::vec3 at(std::cos(a) * 14.0f, 0.0f, std::sin(a) * 14.0f - 60.0f);
        // The yaw turns each structure's own +z away from the middle of the ring: at 0 degrees on
        // the ring it is 90, at 60 it is 30.
        dw::SceneObject& o = place(world, camp, structures[i], {at.x, field.sample(at.x, at.z), at.z}, -glm::degrees(a) + 90.0f, 2.0f);
        if (std::string(structures[i]) == "Campfire") {
            // As a child of the campfire the flame takes over its place, turn and doubled scale.
            dw::SceneObject& flame = world.createObject("Fire", &o);
            dw::Material glow;
            glow.kind = dw::SurfaceKind::Unlit;
            flame.addComponent<dw::MeshComponent>(world::models::shared("Fire"), glow);
        }
    }
    // Lies 12 units outside the island's radius, so its height is fixed and not taken from the
    // field.
    place(world, camp, "Boat", {0.0f, 0.2f, -kIslandRadius - 12.0f}, 80.0f, 2.0f);

    dw::SceneObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<dw::CameraComponent>();
    camera.fieldOfView = 55.0f;
    eye.addComponent<OrbitCamera>();
    eye.addComponent<SandboxBlood>();
    eye.addComponent<FrameTimeReadout>();
    buildSandboxCanvas(world);
}

} // namespace desktop
