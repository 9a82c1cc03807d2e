/*
 * Checks the vertices that the render components and helpers generate, without drawing anything:
 * an inward-facing sphere, a camera-facing line, a sprite quad and a text block, plus the gradient
 * that colours the line. Cross and Centroid reduce a triangle to its facing and its place, so
 * winding can be tested by the sign of a dot product. The component tests set public fields and
 * then ask for the mesh again, so they also rely on changed fields showing up in the next mesh.
 */
#include <gtest/gtest.h>

#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Returns the unnormalised face normal of a triangle, found through the index buffer. Its
// direction depends on the winding, so swapping two indices flips the sign that the callers test.
Vector3 Cross(const Mesh& mesh, std::size_t triangle) {
    const Vector3& a = mesh.positions[mesh.indices[triangle * 3]];
    const Vector3& b = mesh.positions[mesh.indices[triangle * 3 + 1]];
    const Vector3& c = mesh.positions[mesh.indices[triangle * 3 + 2]];
    return glm::cross(b - a, c - a);
}

Vector3 Centroid(const Mesh& mesh, std::size_t triangle) {
    return (mesh.positions[mesh.indices[triangle * 3]] + mesh.positions[mesh.indices[triangle * 3 + 1]] +
            mesh.positions[mesh.indices[triangle * 3 + 2]]) /
           3.0f;
}

TEST(SphereMeshTest, NormalsAndTrianglesFaceTheCentre) {
    const MeshPtr sphere = CreateInsideOutSphere(5.0f, 24, 12);
    ASSERT_EQ(sphere->normals.size(), sphere->positions.size());
    ASSERT_EQ(sphere->uvs.size(), sphere->positions.size());
    for (std::size_t i = 0; i < sphere->positions.size(); ++i) {
        EXPECT_NEAR(glm::length(sphere->positions[i]), 5.0f, 1e-4f);
        // A unit normal pointing at the centre gives a dot product of -5 with a position at radius
        // 5; an outward one would give +5. The bound leaves 0.01 for rounding.
        EXPECT_LT(glm::dot(sphere->normals[i], sphere->positions[i]), -4.99f);
    }
    ASSERT_EQ(sphere->indices.size() % 3, 0u);
    // The pole rows have one triangle a column, the others two: no degenerate triangles.
    EXPECT_EQ(sphere->indices.size() / 3, 24u * (2 * 12 - 2));
    for (std::size_t t = 0; t < sphere->indices.size() / 3; ++t) {
        // Front faces (clockwise seen from the front) have their cross product towards the viewer.
        EXPECT_LT(glm::dot(Cross(*sphere, t), Centroid(*sphere, t)), 0.0f) << "triangle " << t;
    }
    ASSERT_EQ(sphere->subMeshes.size(), 1u);
    EXPECT_EQ(sphere->subMeshes[0].indexCount, sphere->indices.size());
}

TEST(SphereMeshTest, TheImageMiddleIsAheadAndItsRightHalfToTheRight) {
    // With 8 columns and 4 rows, u = 0.25, 0.5 and 0.75 fall on columns 2, 4 and 6 and v = 0.5 on
    // row 2, so the directions below can be looked up as vertices without interpolating.
    const MeshPtr sphere = CreateInsideOutSphere(1.0f, 8, 4);
    struct Case {
        Vector2 uv;
        Vector3 direction;
    } cases[] = {{{0.5f, 0.5f}, {0, 0, 1}},
                 {{0.75f, 0.5f}, {1, 0, 0}},
                 {{0.25f, 0.5f}, {-1, 0, 0}},
                 {{0.5f, 1.0f}, {0, 1, 0}}};
    for (const Case& c : cases) {
        // Without this flag a uv that matches no vertex would skip the position check and the case
        // would pass unnoticed.
        bool found = false;
        for (std::size_t i = 0; i < sphere->uvs.size(); ++i) {
            if (glm::length(sphere->uvs[i] - c.uv) < 1e-5f) {
                EXPECT_LT(glm::length(sphere->positions[i] - c.direction), 1e-4f) << c.uv.x << "," << c.uv.y;
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.uv.x << "," << c.uv.y;
    }
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsPastTheEnds) {
    Gradient gradient;
    // Colour and alpha have separate keys and blend separately. At t = 0.4 the colour is half way
    // from 0.2 to 0.6, giving (0.5, 0.25, 0), while alpha has run from 1 at 0 towards 0 at 1 and
    // stands at 0.6.
    gradient.SetKeys({{{0, 0, 0, 1}, 0.2f}, {{1, 0.5f, 0, 1}, 0.6f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float t;
        Color expected;
    } cases[] = {{0.0f, {0, 0, 0, 1}},
                 {0.4f, {0.5f, 0.25f, 0, 0.6f}},
                 {0.6f, {1, 0.5f, 0, 0.4f}},
                 {2.0f, {1, 0.5f, 0, 0}}};
    for (const Case& c : cases) {
        const Color color = gradient.Evaluate(c.t);
        EXPECT_NEAR(color.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(color.g, c.expected.g, 1e-5f) << c.t;
        EXPECT_NEAR(color.a, c.expected.a, 1e-5f) << c.t;
    }
}

class RendererGeometryTest : public ::testing::Test {
protected:
    Scene scene_;
};

TEST_F(RendererGeometryTest, LineRibbonFacesTheViewerWithWidthAndColourAlongIt) {
    SceneObject& object = scene_.CreateObject("line");
    object.transform().SetPosition({0, 10, 0});
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    line.colorGradient.SetKeys({{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    // In local space the points go through the object's transform, which is why the ribbon is
    // expected at y = 10.
    line.useWorldSpace = false;
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});

    Mesh mesh;
    line.BuildMesh({1, 10, -5}, mesh);  // viewer straight in front of the line's middle
    // Three points give two vertices each, and two segments give two triangles of three indices
    // each: 6 and 12.
    ASSERT_EQ(mesh.positions.size(), 6u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    // Local points were moved by the object's pose; the ribbon spreads across y, facing -Z.
    EXPECT_NEAR(glm::distance(mesh.positions[0], mesh.positions[1]), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(mesh.positions[4], mesh.positions[5]), 0.6f, 1e-5f);
    EXPECT_NEAR((mesh.positions[0] + mesh.positions[1]).y / 2, 10.0f, 1e-5f);
    EXPECT_NEAR(mesh.positions[0].z, 0.0f, 1e-5f);
    // Vertex 2 belongs to the second point, at 1 of 3 units. The gradient follows length, not
    // point number, which would give one half here.
    EXPECT_NEAR(mesh.colors[2].r, 2.0f / 3.0f, 1e-5f);  // a third of the way along
    EXPECT_NEAR(mesh.colors[2].b, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(line.bounds().center.x, 1.5f, 1e-5f);
    for (std::size_t t = 0; t < 4; ++t)
        EXPECT_LT(glm::dot(Cross(mesh, t), Vector3{0, 0, 1}), 0.0f);  // front towards the viewer at -Z

    line.SetPosition(7, {0, 0, 0});  // out of range: ignored
    EXPECT_EQ(line.positionCount(), 3);
    // A single point has no segment. The mesh still holds the 12 indices of the earlier build, so
    // BuildMesh has to clear them.
    line.SetPositionCount(1);
    line.BuildMesh({0, 0, -5}, mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(RendererGeometryTest, SpriteQuadIsSizedByPixelsPerUnitAroundItsPivot) {
    auto texture = std::make_shared<Texture>();
    texture->width = 200;
    texture->height = 100;
    texture->pixels.assign(200 * 100 * 4, 255);
    SpriteRenderer& renderer = scene_.CreateObject("sprite").AddComponent<SpriteRenderer>();
    // The rectangle is 100 x 50 pixels and comes out as 1 x 0.5 units, so 100 pixels make a unit,
    // with the pivot in the middle. In uv it runs from 50/200 = 0.25 to 150/200 = 0.75 across and
    // from 0 to 50/100 = 0.5 up.
    renderer.SetSprite(Sprite::Create(texture, {50, 0, 100, 50}));
    const Mesh& mesh = *renderer.mesh();
    EXPECT_EQ(mesh.ComputeBounds().min(), Vector3(-0.5f, -0.25f, 0));
    EXPECT_EQ(mesh.ComputeBounds().max(), Vector3(0.5f, 0.25f, 0));
    EXPECT_EQ(mesh.uvs[0], Vector2(0.25f, 0.0f));
    EXPECT_EQ(mesh.uvs[2], Vector2(0.75f, 0.5f));

    renderer.color = {1, 0, 0, 0.5f};
    // The mesh is asked for again because the colour is stored in the vertices and was changed
    // after the first build.
    EXPECT_EQ(renderer.mesh()->colors[0], (Color{1, 0, 0, 0.5f}));
}

TEST_F(RendererGeometryTest, TextMeshAnchorPlacesTheBlockAtTheOrigin) {
    // The sizes below are measured on real glyphs, so the test stops here if there is no default
    // font.
    ASSERT_NE(Font::Default(), nullptr);
    TextMesh& label = scene_.CreateObject("label").AddComponent<TextMesh>();
    label.text = "3.5 m";
    label.fontSize = 20.0f;
    label.characterSize = 0.5f;
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float centerX;  // of the ink, as a fraction of its width: -0.5 is all left of the origin
    } cases[] = {{HorizontalAlignment::Left, VerticalAlignment::Bottom, 0.5f},
                 {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.0f},
                 {HorizontalAlignment::Right, VerticalAlignment::Top, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.vertical));
        label.anchorHorizontal = c.horizontal;
        label.anchorVertical = c.vertical;
        const Bounds bounds = label.mesh()->ComputeBounds();
        // Text starting at the origin covers 0 to w, so its centre is at 0.5 of its width;
        // right-aligned text covers -w to 0 and gives -0.5. The tolerance allows for the gap
        // between the ink and the edge of the block.
        EXPECT_NEAR(bounds.center.x / bounds.size().x, c.centerX, 0.05f);
        if (c.vertical == VerticalAlignment::Bottom)
            EXPECT_GE(bounds.min().y, 0.0f);  // no descenders in the text
        else if (c.vertical == VerticalAlignment::Top)
            EXPECT_LE(bounds.max().y, 0.0f);
        else
            EXPECT_TRUE(bounds.min().y < 0.0f && bounds.max().y > 0.0f);
        // 20 px text at 0.05 units a pixel: digits are about 0.73 em tall.
        EXPECT_NEAR(bounds.size().y, 20.0f * 0.05f * 0.73f, 0.1f);
    }
    EXPECT_EQ(label.materials().size(), label.mesh()->subMeshes.size());
}

}  // namespace
}  // namespace engine
