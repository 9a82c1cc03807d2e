/*
 * Checks how a shader name decides the way a material is drawn. Shader::Find turns the name into
 * traits, and CollectDrawItems moves see-through materials to the transparent queue whatever queue
 * the material itself carries.
 */
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

TEST(ShaderTest, NamesGiveHowTheyAreDrawn) {
    struct Case {
        const char* name;
        ShaderTraits traits;
    };
    // A row names just the traits that differ from the defaults, and "Standard" has the defaults.
    // An unknown name must give the same traits, so a misspelt shader is still drawn, lit and
    // opaque.
    const Case cases[] = {
        {"Standard", {}},
        {"Unlit/Color", {.lit = false, .textured = false}},
        {"Unlit/Texture", {.lit = false}},
        {"Sprites/Default", {.lit = false, .twoSidedBlended = true}},
        {"GUI/Text", {.lit = false, .twoSidedBlended = true}},
        {"Transparent/SeeThrough", {.seeThrough = true, .opacity = Shader::kSeeThroughOpacity}},
        {"No/Such/Shader", {}},  // drawn as "Standard"
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const ShaderTraits found = Shader::Find(row.name);
        EXPECT_EQ(found.lit, row.traits.lit);
        EXPECT_EQ(found.textured, row.traits.textured);
        EXPECT_EQ(found.twoSidedBlended, row.traits.twoSidedBlended);
        EXPECT_EQ(found.seeThrough, row.traits.seeThrough);
        EXPECT_FLOAT_EQ(found.opacity, row.traits.opacity);
    }
    // At an opacity of 1 the surface would hide what is behind it, and a row comparing the
    // constant with itself would not notice.
    EXPECT_LT(Shader::kSeeThroughOpacity, 1.0f);
}

// A model switched to the see-through shader keeps its geometry queue in the material, yet is
// drawn with the transparent surfaces: after every opaque one, farthest first.
TEST(ShaderTest, SeeThroughMaterialsAreDrawnWithTheTransparentQueue) {
    Scene scene;
    const Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    const MeshPtr mesh = CreateInsideOutSphere(0.5f, 8, 4);
    // Leaves the material's renderQueue at its default, so a change of queue can come from the
    // shader name alone.
    const auto add = [&](const std::string& name, float z, const std::string& shader) {
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition({0, 0, z});
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        auto material = std::make_shared<Material>();
        material->name = name;
        material->shader = shader;
        renderer.materials.push_back(material);
    };
    // The near model is added first on purpose: in scene order it would be drawn before the far
    // one, but sorted by distance, 5 comes before 2.
    add("modelNear", 2, std::string(Shader::kSeeThrough));
    add("wall", 9, "Standard");
    add("modelFar", 5, std::string(Shader::kSeeThrough));
    add("floor", 3, "Standard");

    std::vector<std::string> order;
    for (const DrawItem& item : CollectDrawItems(scene, camera)) {
        order.push_back(item.material->name);
        // The queue is read from the item, not from the material, because the item holds the one
        // used for sorting.
        EXPECT_EQ(item.queue, item.material->shader == Shader::kSeeThrough ? Material::kTransparentQueue
                                                                           : Material::kGeometryQueue);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"wall", "floor", "modelFar", "modelNear"}));
}

}  // namespace
}  // namespace engine
