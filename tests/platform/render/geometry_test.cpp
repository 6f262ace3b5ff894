/*
 * Checks the generated meshes and the height field that terrain is built from. Each mesh is
 * compared with triangle counts and bounds worked out by hand, and many also go through the shared
 * checks for sound structure and outward faces. The height field is tested by itself as well, on a
 * grid small enough to interpolate in the head.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "mesh_checks.h"
#include "platform/render/geometry.h"
#include "platform/render/height_field.h"
#include "platform/render/mesh_builder.h"

namespace dw {
namespace {

TEST(Geometry, PrimitivesAreClosedOutwardSolidsOfTheAskedSize) {
    struct Case {
        Mesh mesh;
        std::size_t triangles;
        // A point inside the solid, which the outward check measures from. The cylinder and cone
        // stand on y = 0, so theirs lies above the origin.
        glm::vec3 centre;
        glm::vec3 min, max;
    };
    const Case cases[] = {
        {geometry::box({2, 4, 6}), 12, {0, 0, 0}, {-1, -2, -3}, {1, 2, 3}},
        // 8 sides: 2 side triangles + 2 caps each.
        {geometry::cylinder(1.0f, 3.0f, 8), 32, {0, 1.5f, 0}, {-1, 0, -1}, {1, 3, 1}},
        // A cone drops the top cap and the collapsed half of each side quad.
        {geometry::cone(1.0f, 2.0f, 8), 16, {0, 0.5f, 0}, {-1, 0, -1}, {1, 2, 1}},
        // 4 rings of 8: the poles have one triangle per segment, the middle rings two.
        {geometry::sphere(2.0f, 4, 8), 48, {0, 0, 0}, {-2, -2, -2}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh.name());
        expectWellFormed(c.mesh);
        EXPECT_EQ(c.mesh.triangleCount(), c.triangles);
        expectFacesOutward(c.mesh, c.centre);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(c.mesh.bounds().min[a], c.min[a], 1e-4f);
            EXPECT_NEAR(c.mesh.bounds().max[a], c.max[a], 1e-4f);
        }
    }
}

TEST(Geometry, CylinderCapsCanBeLeftOut) {
    struct Case {
        int caps;
        std::size_t triangles;
        bool anyDown, anyUp;
    };
    // With 8 segments the side takes 16 triangles and each cap adds 8, hence 16, 24 or 32.
    const Case cases[] = {{MeshBuilder::kBothCaps, 32, true, true},
                          {MeshBuilder::kNoCaps, 16, false, false},
                          {MeshBuilder::kTopCap, 24, false, true},
                          {MeshBuilder::kBottomCap, 24, true, false}};
    for (const Case& c : cases) {
        MeshBuilder b;
        b.addCylinder(1.0f, 1.0f, 2.0f, 8, c.caps);
        const Mesh mesh = b.build("Tube");
        EXPECT_EQ(mesh.triangleCount(), c.triangles) << c.caps;
        bool down = false, up = false;
        // Both radii are equal, so side normals are horizontal and a normal near straight up or
        // down can come only from a cap.
        for (const Vertex& v : mesh.vertices()) {
            down = down || v.normal.y < -0.99f;
            up = up || v.normal.y > 0.99f;
        }
        EXPECT_EQ(down, c.anyDown) << c.caps;
        EXPECT_EQ(up, c.anyUp) << c.caps;
    }
}

TEST(Geometry, FlatShadingGivesFaceNormalsAndSmoothShadingRadialOnes) {
    const Mesh smooth = geometry::sphere(1.0f, 6, 8);
    // The sphere is centred on the origin, so a vertex's own direction is the normal it should
    // have.
    for (const Vertex& v : smooth.vertices()) {
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
    }
    const Mesh flat = geometry::box({1, 1, 1});
    for (const Vertex& v : flat.vertices()) {
        // Box faces are axis aligned: exactly one component of each normal is non-zero.
        const int axes = (v.normal.x != 0.0f) + (v.normal.y != 0.0f) + (v.normal.z != 0.0f);
        EXPECT_EQ(axes, 1);
    }
}

TEST(Geometry, BuilderTransformMovesPartsAndKeepsNormalsUnitUnderScale) {
    MeshBuilder b;
    // The scale applies first and the move second, so the unit box grows to 5 high and its centre
    // still lands at x = 10. Transform and colour are set before addBox, which uses both.
    b.setTransform(glm::scale(glm::translate(glm::mat4(1.0f), {10, 0, 0}), {1, 5, 1}));
    b.setColour({1, 0, 0, 1});
    b.addBox({1, 1, 1});
    const Mesh mesh = b.build("Scaled");
    // Includes the unit length check: a y normal merely multiplied by this matrix would come out 5
    // long.
    expectWellFormed(mesh);
    EXPECT_NEAR(mesh.bounds().centre().x, 10.0f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().size().y, 5.0f, 1e-5f);
    for (const Vertex& v : mesh.vertices()) EXPECT_EQ(v.colour, glm::vec4(1, 0, 0, 1));
}

TEST(Geometry, TerrainFollowsTheHeightFieldAndFacesUp) {
    // 16 is the number of cells along a side, each giving two triangles; 100 is the width of the
    // whole field.
    HeightField flat(16, 100.0f);
    const Mesh plain = geometry::terrain(flat);
    EXPECT_EQ(plain.triangleCount(), 16u * 16u * 2u);
    EXPECT_NEAR(plain.bounds().size().x, 100.0f, 1e-3f);
    const HeightField field = HeightField::island(32, 200.0f, 70.0f, 6.0f, 7);
    const Mesh mesh = geometry::terrain(field);
    expectWellFormed(mesh);
    // The deep sea floor far out is left out; the island and its shallows stay.
    EXPECT_LT(mesh.triangleCount(), 32u * 32u * 2u);
    // Bounds the cut from both sides: of 2048 possible triangles more than 512 must remain, so
    // dropping the sea floor cannot take most of the island with it.
    EXPECT_GT(mesh.triangleCount(), 32u * 32u / 2u);
    float deepest = 0.0f;
    // 32 cells a side have 33 points, so both loops include 32.
    for (int z = 0; z <= 32; ++z)
        for (int x = 0; x <= 32; ++x) deepest = std::min(deepest, field.at(x, z));
    EXPECT_GT(mesh.bounds().min.y, deepest + 0.5f);
    for (const Vertex& v : mesh.vertices()) EXPECT_GT(v.normal.y, 0.0f);
    // The island stands out of the sea in the middle and sinks under it at the edge.
    EXPECT_GT(field.sample(0.0f, 0.0f), 1.0f);
    // The field is 200 wide and centred on the origin, so 95 is still inside it, close to a
    // corner.
    EXPECT_LT(field.sample(95.0f, 95.0f), 0.0f);
}

TEST(HeightField, SamplesBilinearlyAndHoldsTheEdgeOutside) {
    HeightField field(2, 2.0f);  // points at -1, 0, 1
    // Raises the middle point to 4 and leaves the other eight at 0. Halfway to one neighbour gives
    // 4 / 2 = 2, and the middle of a cell gives 4 / 4 = 1. At x = 50 the edge value, 0, is held.
    field.set(1, 1, 4.0f);
    EXPECT_FLOAT_EQ(field.sample(0.0f, 0.0f), 4.0f);
    EXPECT_FLOAT_EQ(field.sample(0.5f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(field.sample(0.5f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(field.sample(50.0f, 0.0f), 0.0f);
    EXPECT_NEAR(glm::length(field.normal(0.3f, 0.2f)), 1.0f, 1e-5f);
    EXPECT_GT(field.normal(0.5f, 0.0f).x, 0.0f);  // the ground falls towards +x: the normal leans downhill
}

TEST(Geometry, WaterGridIsAFlatFineSquare) {
    const Mesh water = geometry::waterGrid(100.0f, 10);
    expectWellFormed(water);
    // 10 cells a side make 11 x 11 = 121 shared vertices and 10 x 10 x 2 = 200 triangles.
    EXPECT_EQ(water.vertices().size(), 121u);
    EXPECT_EQ(water.triangleCount(), 200u);
    EXPECT_FLOAT_EQ(water.bounds().size().y, 0.0f);
    const auto& v = water.vertices();
    const auto& i = water.indices();
    // The cross product of the first triangle's edges points up, so its winding is
    // counter-clockwise seen from above.
    EXPECT_GT(glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position).y, 0.0f);
}

} // namespace
} // namespace dw
