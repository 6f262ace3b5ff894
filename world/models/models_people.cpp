/*
 * Builds the two human figures as boxes in one MeshBuilder, from the legs up to the hair and eyes.
 * player() and partner() differ only in mesh name, colours and height, so a change to the body in
 * person() alters both. The face looks towards +z, with the back hair on the -z side.
 */
#include "world/models/model_parts.h"
#include "world/models/models.h"

namespace world::models {
namespace {

Mesh person(const char* name, const glm::vec4& shirt, const glm::vec4& trousers, const glm::vec4& hair, float height) {
    MeshBuilder b;
    const glm::vec4 skin = colour(225, 180, 140);
    // Offsets and sizes are written for a figure 1.8 units tall; a height of 1.7 gives k of about
    // 0.944, which shrinks everything evenly.
    const float k = height / 1.8f;
    box(b, {-0.12f * k, 0.45f * k, 0}, {0.16f * k, 0.9f * k, 0.18f * k}, trousers);
    box(b, {0.12f * k, 0.45f * k, 0}, {0.16f * k, 0.9f * k, 0.18f * k}, trousers);
    box(b, {0, 1.2f * k, 0}, {0.46f * k, 0.62f * k, 0.26f * k}, shirt);
    box(b, {-0.31f * k, 1.18f * k, 0}, {0.12f * k, 0.6f * k, 0.14f * k}, shirt, {0, 0, -6});
    box(b, {0.31f * k, 1.18f * k, 0}, {0.12f * k, 0.6f * k, 0.14f * k}, shirt, {0, 0, 6});
    box(b, {-0.33f * k, 0.84f * k, 0}, {0.1f * k, 0.12f * k, 0.1f * k}, skin);
    box(b, {0.33f * k, 0.84f * k, 0}, {0.1f * k, 0.12f * k, 0.1f * k}, skin);
    box(b, {0, 1.62f * k, 0}, {0.24f * k, 0.26f * k, 0.24f * k}, skin);
    box(b, {0, 1.77f * k, -0.02f * k}, {0.26f * k, 0.07f * k, 0.27f * k}, hair);
    box(b, {0, 1.64f * k, -0.12f * k}, {0.26f * k, 0.2f * k, 0.04f * k}, hair);
    // The eyes sit at z 0.121, just past the head's front at 0.12, so they are not buried in it.
    box(b, {-0.06f * k, 1.65f * k, 0.121f * k}, {0.04f * k, 0.04f * k, 0.01f * k}, colour(40, 30, 25));
    box(b, {0.06f * k, 1.65f * k, 0.121f * k}, {0.04f * k, 0.04f * k, 0.01f * k}, colour(40, 30, 25));
    return b.build(name);
}

} // namespace

Mesh player() { return person("Player", colour(60, 110, 170), colour(70, 60, 50), colour(70, 45, 25), 1.8f); }

Mesh partner() { return person("Partner", colour(200, 80, 90), colour(60, 70, 90), colour(150, 95, 40), 1.7f); }

} // namespace world::models
