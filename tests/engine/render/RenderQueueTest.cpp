/*
 * Checks which draw items a camera gets from a scene and in what order, and what the null backend
 * counts. Add places a renderer with numbered materials on the z axis, and Order returns the
 * material names as CollectDrawItems lists them, so an expected order reads as a list of names.
 * The renderers share one mesh with two sub-meshes.
 */
#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera_ = &scene_.CreateObject("camera").AddComponent<Camera>();
        mesh_ = CreateInsideOutSphere(0.5f, 8, 4);
        // Cuts the sphere's index list into two sub-meshes that together cover it, so that a
        // renderer with two materials yields two items. The sphere has 8 * (2 * 4 - 2) = 48
        // triangles, or 144 indices: 24 in the first part and 120 in the second.
        mesh_->subMeshes = {{0, 24}, {24, static_cast<std::uint32_t>(mesh_->indices.size()) - 24}};
    }

    MeshRenderer& Add(const std::string& name, float z, int queue, int slots = 1) {
        SceneObject& object = scene_.CreateObject(name);
        object.transform().SetPosition({0, 0, z});
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh_);
        for (int i = 0; i < slots; ++i) {
            auto material = std::make_shared<Material>();
            material->name = name + std::to_string(i);
            material->renderQueue = queue;
            renderer.materials.push_back(material);
        }
        return renderer;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const DrawItem& item : CollectDrawItems(scene_, *camera_))
            names.push_back(item.material->name);
        return names;
    }

    Scene scene_;
    Camera* camera_ = nullptr;
    MeshPtr mesh_;
};

TEST_F(RenderQueueTest, OpaqueInSceneOrderThenTransparentFarthestFirst) {
    Add("glassNear", 2, Material::kTransparentQueue);
    // The far wall is added before the near one and stays ahead of it from both camera positions:
    // opaque items are not sorted by distance.
    Add("wallFar", 20, Material::kGeometryQueue);
    Add("glassFar", 9, Material::kTransparentQueue);
    Add("wallNear", 3, Material::kGeometryQueue);
    Add("overlay", 1, 4000);
    Add("background", 50, 1000);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Order(),
              (Names{"background0", "wallFar0", "wallNear0", "glassFar0", "glassNear0", "overlay0"}));

    // From z = 30 looking back, glassNear at 2 is 28 units away and glassFar at 9 is 21, so the
    // two swap. The background at 50 is now behind the camera and is still listed.
    camera_->transform().SetPosition({0, 0, 30});  // turned round: the far glass is now near
    camera_->transform().SetRotation(Euler({0, 180, 0}));
    EXPECT_EQ(Order(),
              (Names{"background0", "wallFar0", "wallNear0", "glassNear0", "glassFar0", "overlay0"}));
}

TEST_F(RenderQueueTest, OneItemASubMeshWithAMaterialAndNothingHiddenOrCulled) {
    Add("two", 5, Material::kGeometryQueue, 2);
    Add("extra", 5, Material::kGeometryQueue, 3);  // a third material has no sub-mesh
    Add("off", 5, Material::kGeometryQueue).SetEnabled(false);
    Add("inactive", 5, Material::kGeometryQueue).gameObject().SetActive(false);
    MeshRenderer& layered = Add("layered", 5, Material::kGeometryQueue);
    layered.gameObject().SetLayer(5);
    MeshRenderer& empty = Add("noMaterial", 5, Material::kGeometryQueue);
    // The slot stays but holds null, which must give no item rather than fail.
    empty.materials[0] = nullptr;
    using Names = std::vector<std::string>;
    EXPECT_EQ(Order(), (Names{"two0", "two1", "extra0", "extra1", "layered0"}));
    // Clears the bit of layer 5, so this camera no longer gets the layered object.
    camera_->cullingMask &= ~(1u << 5);
    EXPECT_EQ(Order(), (Names{"two0", "two1", "extra0", "extra1"}));
}

TEST_F(RenderQueueTest, NullBackendCountsWhatEachCameraDrawsAndHasNoImage) {
    Add("a", 5, Material::kGeometryQueue, 2);
    scene_.CreateObject("second").AddComponent<Camera>().depth = 1;
    DrawList2D ui;
    ui.AddBatch(DrawBatch2D::Space::Screen).quads.resize(3);
    NullRenderBackend backend;
    backend.Render(scene_, ui);
    EXPECT_EQ(backend.stats().cameras, 2u);
    // Two materials give two items, and both cameras draw them: 4. The UI quads are counted once,
    // not per camera.
    EXPECT_EQ(backend.stats().drawItems, 4u);
    EXPECT_EQ(backend.stats().uiQuads, 3u);
    Texture image;
    std::string error;
    EXPECT_FALSE(backend.ReadPixels(image, error));
    EXPECT_NE(error.find("no image"), std::string::npos);
}

}  // namespace
}  // namespace engine
