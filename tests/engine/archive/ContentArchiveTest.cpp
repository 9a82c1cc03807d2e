/*
 * Checks what an opened archive puts into a scene and what is left of it after unloading. The
 * tests share one path: bytes or a file go through Open, a root node is fetched by name as a
 * template, and Instantiate makes the tree whose components are then read. Sample archives try the
 * whole path on known content, while built or handwritten GLB data singles out one mapping rule or
 * one defect. Tests of asynchronous requests create their stepped engine first, as the requests
 * finish in its frames.
 */
#include "engine/archive/ContentArchive.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/NodeExtras.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/engine/archive/ImageCodecs.h"

namespace engine {
namespace {

using archive_test::GlbBuilder;
using archive_test::SampleStorage;
using archive_test::SteppedEngine;

// The office has two floors and six images, the pod a single floor; both have the roots
// "Dollhouse" and "Realscale". The gallery holds four pictures and nothing else.
const auto kOffice = SampleStorage() / "projects/1/spaces/harbour-office.glb";
const auto kPod = SampleStorage() / "shared/spaces/meeting-pod.glb";
const auto kGallery = SampleStorage() / "projects/1/gallery/gallery-12.glb";

// Records a failure with the archive's own reason but still returns the null pointer, as ASSERT
// cannot be used in a function with a result. Callers that should stop there assert it themselves.
std::shared_ptr<ContentArchive> Open(const std::filesystem::path& path) {
    std::string error;
    auto archive = ContentArchive::LoadFromFile(path, &error);
    EXPECT_TRUE(archive) << error;
    return archive;
}

std::shared_ptr<ContentArchive> Open(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    auto archive = ContentArchive::LoadFromMemory(bytes, "test.glb", &error);
    EXPECT_TRUE(archive) << error;
    return archive;
}

std::vector<const SceneObject*> Subtree(const SceneObject& root) {
    std::vector<const SceneObject*> nodes{&root};
    // Breadth first, with the list serving as its own queue. It goes by index because push_back
    // may move the storage and would invalidate an iterator. Trees of equal shape come out in the
    // same order, so two copies can be compared entry by entry.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t c = 0; c < nodes[i]->childCount(); ++c)
            nodes.push_back(nodes[i]->GetChild(c));
    }
    return nodes;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- The sample content's space archives -------------------------------------------------------

TEST(ContentArchiveSampleTest, RootNodesAreTheNamedTemplates) {
    for (const auto& path : {kOffice, kPod}) {
        const auto archive = Open(path);
        ASSERT_TRUE(archive);
        // Comparing whole lists settles the order of the names too.
        EXPECT_EQ(archive->GetAllAssetNames(), (std::vector<std::string>{"Dollhouse", "Realscale"})) << path;
        EXPECT_TRUE(archive->Contains("Realscale"));
        EXPECT_FALSE(archive->Contains("Floor"));  // a node, but not a root
        EXPECT_EQ(archive->LoadAsset("Floor"), nullptr);
    }
}

TEST(ContentArchiveSampleTest, CopyHasTheFileHierarchyWithPosesMeshesAndBounds) {
    Scene scene;
    const auto archive = Open(kOffice);
    const auto realscale = archive->LoadAsset("Realscale");
    ASSERT_TRUE(realscale);
    SceneObject& copy = realscale->Instantiate(scene);

    // The copy's root gets a suffix, so it cannot be found under the plain template name; the
    // nodes below keep the names from the file.
    EXPECT_EQ(copy.name(), "Realscale(Clone)");
    // Paths start below the copy's root and are split at slashes; characters such as #, $ and @
    // are ordinary parts of a name.
    SceneObject* level = copy.Find("AllLevels/Floor#1");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(copy.Find("AllLevels/Floor#2/Level2_Active/Level2_Desk"), nullptr);
    EXPECT_NE(copy.Find("Furniture/Chair$Interactable#1@Chairs"), nullptr);
    EXPECT_EQ(copy.Find("InfoKiosk"), nullptr);  // only in the dollhouse

    // The level slab: a unit box scaled to 12 x 0.1 x 8, its renderer's bounds follow.
    ExpectNear(level->transform().localScale(), {12.0f, 0.1f, 8.0f});
    const auto* slab = level->GetComponent<MeshRenderer>();
    ASSERT_NE(slab, nullptr);
    ASSERT_TRUE(slab->mesh());
    EXPECT_EQ(slab->mesh()->subMeshes.size(), 1U);
    // Normals and texture coordinates run parallel to the positions, one entry per vertex.
    EXPECT_EQ(slab->mesh()->positions.size(), slab->mesh()->normals.size());
    EXPECT_EQ(slab->mesh()->positions.size(), slab->mesh()->uvs.size());
    ExpectNear(slab->localBounds().size(), {1.0f, 1.0f, 1.0f});
    ExpectNear(slab->bounds().size(), {12.0f, 0.1f, 8.0f});
    ExpectNear(level->Find("Level1_Active")->transform().lossyScale(), {1.0f, 1.0f, 1.0f});

    // Nodes without a mesh carry no renderer.
    EXPECT_EQ(copy.Find("DefaultMeeplePosition")->GetComponent<MeshRenderer>(), nullptr);
}

TEST(ContentArchiveSampleTest, PositionsAreMirroredIntoTheEnginesLeftHandedSpace) {
    Scene scene;
    // The archive and the template are temporaries that are gone after this statement; the copy
    // stays, because the scene holds it.
    SceneObject& copy = Open(kOffice)->LoadAsset("Dollhouse")->Instantiate(scene);
    // The file places the meeple anchor at (-4.5, 0, -1.5) in glTF's right-handed space.
    ExpectNear(copy.Find("DefaultMeeplePosition")->transform().localPosition(), {4.5f, 0.0f, -1.5f});

    // Mirroring and re-winding together keep every triangle's front towards its normals.
    for (const SceneObject* node : Subtree(copy)) {
        const auto* renderer = node->GetComponent<MeshRenderer>();
        if (!renderer)
            continue;
        const Mesh& mesh = *renderer->mesh();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector3& a = mesh.positions[mesh.indices[i]];
            // Why mirroring needs re-winding: the corners (0,0,0), (1,0,0), (0,1,0) face +Z. With
            // x negated the same order gives the cross product (0,0,-1), against the normal, and
            // swapping the last two corners turns it back to +Z. The sign of the dot product shows
            // whether both steps were done.
            const Vector3 face =
                glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
            ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[i]]), 0.0f)
                << node->name() << " triangle " << i / 3;
        }
    }
}

TEST(ContentArchiveSampleTest, MaterialsAndTexturesAreMapped) {
    Scene scene;
    SceneObject& copy = Open(kOffice)->LoadAsset("Realscale")->Instantiate(scene);

    // Looks up the one material of a node. A wrong path or a missing renderer is recorded and
    // gives null, so the assertion after the call ends the test instead of a null access.
    const auto material = [&](const char* path) {
        const SceneObject* node = copy.Find(path);
        EXPECT_NE(node, nullptr) << path;
        const auto* renderer = node ? node->GetComponent<MeshRenderer>() : nullptr;
        EXPECT_TRUE(renderer && renderer->materials.size() == 1U) << path;
        return renderer ? renderer->material() : nullptr;
    };

    const MaterialPtr wall = material("AllLevels/Floor#1/Level1_Active/WallNorth");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->name, "Wall");
    EXPECT_EQ(wall->shader, "Standard");
    EXPECT_EQ(wall->renderQueue, Material::kGeometryQueue);
    const TexturePtr wallTexture = wall->GetTexture("_MainTex");
    ASSERT_TRUE(wallTexture);
    EXPECT_EQ(wallTexture->name, "Wall");
    EXPECT_FALSE(wallTexture->empty());
    // Four bytes per pixel and no padding between rows: a picture of 800 x 500 has 1,600,000
    // bytes.
    EXPECT_EQ(wallTexture->pixels.size(),
              static_cast<std::size_t>(wallTexture->width) * wallTexture->height * 4);

    const MaterialPtr plan = material("AllLevels/Floor#2");  // PNG texture
    ASSERT_TRUE(plan && plan->GetTexture("_MainTex"));
    EXPECT_EQ(plan->GetTexture("_MainTex")->name, "Floor2Plan");

    const MaterialPtr ghost = material("CeilingGrid$mrhidden");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->GetColor("_Color"), (Color{0.8f, 0.8f, 0.85f, 0.35f}));
    EXPECT_EQ(ghost->GetTexture("_MainTex"), nullptr);
    // The fallback passed in is white, so getting black proves that the property was set and not
    // merely missing.
    EXPECT_EQ(ghost->GetColor("_EmissionColor", {1, 1, 1, 1}), (Color{0, 0, 0, 1}));

    // Every copy shares the archive's assets.
    EXPECT_EQ(material("AllLevels/Floor#1/Level1_Active/WallSouth"), wall);
}

TEST(ContentArchiveSampleTest, TextureArchiveGivesEveryImage) {
    const auto archive = Open(kGallery);
    // An archive of pictures only lists them as its assets.
    EXPECT_EQ(archive->GetAllAssetNames(),
              (std::vector<std::string>{"gallery_01", "gallery_02", "gallery_03", "gallery_04"}));
    const std::vector<TexturePtr> textures = archive->LoadAllTextures();
    ASSERT_EQ(textures.size(), 4U);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // The images come in the order of the names listed above, gallery_01 first.
        EXPECT_EQ(textures[i]->name, "gallery_0" + std::to_string(i + 1));
        EXPECT_EQ(textures[i]->width, 800);
        EXPECT_EQ(textures[i]->height, 500);
    }
    EXPECT_EQ(archive->LoadAllTextures(), textures);  // decoded once, then shared
}

TEST(ContentArchiveSampleTest, TwoCopiesAreIndependentTrees) {
    Scene scene;
    const auto archive = Open(kPod);
    const auto pod = archive->LoadAsset("Dollhouse");
    SceneObject& first = pod->Instantiate(scene);
    SceneObject& second = pod->Instantiate(scene);
    ASSERT_NE(&first, &second);
    // Both lists are in breadth-first order, so equal positions stand for the same node of the
    // template: the names must match while the objects must differ.
    const std::vector<const SceneObject*> a = Subtree(first);
    const std::vector<const SceneObject*> b = Subtree(second);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i], b[i]);
        EXPECT_EQ(a[i]->name(), b[i]->name());
    }

    first.Find("Table$Interactable#1")->transform().SetLocalPosition({9, 9, 9});
    scene.Destroy(first.Find("Walls"));
    // Destroy only requests the removal and this call carries it out; no engine is stepping frames
    // here that would do it.
    scene.ProcessDestroys();
    EXPECT_NE(second.Find("Walls"), nullptr);
    ExpectNear(second.Find("Table$Interactable#1")->transform().localPosition(), {0.0f, 0.37f, 0.5f});
    // Only the tree is made anew for a copy. The mesh is compared by pointer and is one object in
    // both.
    EXPECT_EQ(first.Find("Floor")->GetComponent<MeshRenderer>()->mesh(),
              second.Find("Floor")->GetComponent<MeshRenderer>()->mesh());
}

TEST(ContentArchiveSampleTest, TemplatePoseChangesApplyToLaterCopies) {
    Scene scene;
    GlbBuilder glb;
    // The rotation is a quarter turn about Y, written x, y, z, w: 0.7071068 is both the sine and
    // the cosine of 45 degrees.
    glb.Node("Placed", -1, [](tinygltf::Node& node) {
        node.translation = {1, 2, 3};
        node.rotation = {0, 0.7071068, 0, 0.7071068};
    });
    const auto archive = Open(glb.Write());
    const auto placed = archive->LoadAsset("Placed");
    ExpectNear(placed->Instantiate(scene).transform().localPosition(), {-1.0f, 2.0f, 3.0f});

    // Changes the pose in the template, not in the copy made above, so the copy made next starts
    // at the origin without rotation.
    placed->SetLocalPosition(Vector3(0.0f));
    placed->SetLocalRotation(IdentityRotation());
    SceneObject& zeroed = placed->Instantiate(scene);
    ExpectNear(zeroed.transform().localPosition(), Vector3(0.0f));
    // The dot product of two unit quaternions is 1 when they are equal, which compares all four
    // components at once.
    EXPECT_NEAR(glm::dot(zeroed.transform().localRotation(), IdentityRotation()), 1.0f, 1e-5f);
}

// --- Unloading ------------------------------------------------------------------------------------

TEST(ContentArchiveUnloadTest, UnloadWithObjectsDestroysEveryCopyAtTheFrameEnd) {
    SteppedEngine stepped;
    const auto archive = Open(kPod);
    const auto dollhouse = archive->LoadAsset("Dollhouse");
    // Refs, not plain references, because these objects are expected to go: a Ref can still be
    // asked afterwards and then tests false.
    Ref<SceneObject> first = &dollhouse->Instantiate(stepped.scene());
    Ref<SceneObject> second = &archive->LoadAsset("Realscale")->Instantiate(stepped.scene());
    // The counterpart that must survive: unloading may take only what was copied from the archive.
    SceneObject& other = stepped.scene().CreateObject("NotFromTheArchive");

    archive->Unload(true);
    EXPECT_FALSE(archive->IsLoaded());
    EXPECT_FALSE(dollhouse->IsValid());
    // The template is invalid at once, but the copies go in the course of this frame, so they are
    // looked at after it.
    stepped.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(other.IsAlive());
}

TEST(ContentArchiveUnloadTest, UnloadKeepingObjectsLeavesCopiesWhole) {
    SteppedEngine stepped;
    const auto archive = Open(kPod);
    const auto dollhouse = archive->LoadAsset("Dollhouse");
    Ref<SceneObject> copy = &dollhouse->Instantiate(stepped.scene());
    // Counted beforehand so that a copy that lost some of its nodes is noticed, not just one that
    // vanished.
    const std::size_t nodes = Subtree(*copy).size();

    archive->Unload(false);
    // A frame passes before the check, since the other kind of unloading removes copies only then.
    stepped.Step();
    ASSERT_TRUE(copy);
    EXPECT_EQ(Subtree(*copy).size(), nodes);
    const auto* floor = copy->Find("Floor")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(floor->mesh());
    EXPECT_TRUE(floor->material()->GetTexture("_MainTex"));

    // The template no longer makes copies, and the closed archive has nothing more to give.
    EXPECT_FALSE(dollhouse->IsValid());
    // Instantiate returns a reference and so has an object to give even for an invalid template:
    // one without children.
    EXPECT_EQ(dollhouse->Instantiate(stepped.scene()).childCount(), 0U);
    EXPECT_TRUE(archive->GetAllAssetNames().empty());
    EXPECT_EQ(archive->LoadAsset("Dollhouse"), nullptr);
    EXPECT_TRUE(archive->LoadAllTextures().empty());
}

TEST(ContentArchiveUnloadTest, ReleaseUnusedAssetsDropsOnlyWhatNothingUses) {
    Scene scene;
    const auto archive = Open(kOffice);
    // Weak, as a shared pointer kept by the test would itself be a use and hold the texture.
    std::weak_ptr<Texture> unusedTexture;  // the plan of the pod's single floor: not in the office
    // The list of textures lives as long as the loop. Afterwards the test owns none of them, yet
    // the texture has not expired, because the archive keeps it until the release below.
    for (const TexturePtr& texture : archive->LoadAllTextures()) {
        if (texture->name == "FloorPlan")
            unusedTexture = texture;
    }
    ASSERT_FALSE(unusedTexture.expired());
    SceneObject& copy = archive->LoadAsset("Dollhouse")->Instantiate(scene);
    const auto* floor = copy.Find("AllLevels/Floor#1")->GetComponent<MeshRenderer>();
    // The mesh and the texture are watched weakly too, so what keeps them through the release is
    // the copy in the scene and not this test.
    const std::weak_ptr<Mesh> usedMesh = floor->mesh();
    const std::weak_ptr<Texture> usedTexture = floor->material()->GetTexture("_MainTex");

    // Takes no archive: it is called on the class, while this one stays open and can still serve
    // the request at the end.
    ContentArchive::ReleaseUnusedAssets();
    EXPECT_TRUE(unusedTexture.expired());
    EXPECT_FALSE(usedTexture.expired());
    EXPECT_FALSE(usedMesh.expired());

    // Released textures are made again on demand.
    EXPECT_EQ(archive->LoadAllTextures().size(), 6U);
}

// --- Loading across frames -------------------------------------------------------------------------

TEST(ContentArchiveAsyncTest, OpensInTheNextFrameAndPreparesTemplatesAcrossFrames) {
    SteppedEngine stepped;
    const auto load = ContentArchive::LoadFromFileAsync(kOffice);
    // The call only registers the request: until a frame runs there is neither a result nor any
    // progress.
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);
    stepped.Step();
    ASSERT_TRUE(load->IsDone());
    ASSERT_TRUE(load->Archive()) << load->Error();
    EXPECT_TRUE(load->Succeeded());

    const auto asset = load->Archive()->LoadAssetAsync("Realscale");
    // An unknown name is not refused at the call; the request ends like any other, without an
    // asset and with an error that contains the name.
    const auto missing = load->Archive()->LoadAssetAsync("Penthouse");
    EXPECT_FALSE(asset->IsDone());
    ASSERT_GE(stepped.StepUntil([&] { return asset->IsDone() && missing->IsDone(); }), 1);
    ASSERT_TRUE(asset->Asset()) << asset->Error();
    EXPECT_EQ(asset->Asset()->name(), "Realscale");
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_NE(missing->Error().find("Penthouse"), std::string::npos);

    // Asks for everything after "Realscale" has been prepared, with templates and textures
    // requested side by side. The templates still come in the order of the archive's names,
    // "Dollhouse" first.
    const auto all = load->Archive()->LoadAllAssetsAsync();
    const auto textures = load->Archive()->LoadAllTexturesAsync();
    ASSERT_GE(stepped.StepUntil([&] { return all->IsDone() && textures->IsDone(); }), 1);
    ASSERT_EQ(all->AllAssets().size(), 2U);
    EXPECT_EQ(all->AllAssets()[0]->name(), "Dollhouse");
    EXPECT_EQ(textures->Textures().size(), 6U);
}

TEST(ContentArchiveAsyncTest, ATaskAwaitsTheLoadAndTheTemplate) {
    SteppedEngine stepped;
    std::vector<std::string> steps;
    // The coroutine reaches its captures through this lambda object, so the object has to outlive
    // the task; naming it, instead of calling a temporary, ensures that.
    auto run = [&]() -> Task {
        // A local of the coroutine and so kept across the suspension, which matters because the
        // wait below is given only a reference.
        const auto load = ContentArchive::LoadFromFileAsync(kPod);
        co_await WaitUntilDone(*load);
        steps.push_back("opened");
        const auto asset = load->Archive()->LoadAssetAsync("Dollhouse");
        co_await WaitUntilDone(*asset);
        steps.push_back(asset->Asset()->Instantiate(Engine::Current()->scene()).name());
    };
    Task task = run();
    // The task runs up to its first wait within the call, and nothing can be recorded before a
    // frame has passed.
    EXPECT_TRUE(steps.empty());
    // One frame at least for the opening and another for the template, so a count of 1 would mean
    // that one of the waits did not wait.
    ASSERT_GE(stepped.StepUntil([&] { return task.IsDone(); }), 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"opened", "Dollhouse(Clone)"}));
}

TEST(ContentArchiveAsyncTest, UnloadWhilePreparingEndsTheRequestWithAnError) {
    SteppedEngine stepped;
    const auto archive = Open(kOffice);
    const auto asset = archive->LoadAssetAsync("Realscale");
    // No frame has run since the request was made, so it is cut off before it has a result. It
    // must still become done, or whoever waits for it would wait forever.
    archive->Unload(false);
    ASSERT_GE(stepped.StepUntil([&] { return asset->IsDone(); }), 1);
    EXPECT_EQ(asset->Asset(), nullptr);
    EXPECT_FALSE(asset->Error().empty());
}

TEST(ContentArchiveAsyncTest, FailedOpeningReportsWhy) {
    SteppedEngine stepped;
    const auto missing = ContentArchive::LoadFromFileAsync("/nonexistent/space.glb");
    const auto garbage = ContentArchive::LoadFromMemoryAsync({1, 2, 3, 4}, "garbage");
    // Failing takes one frame, as a successful opening does, so callers handle both in the same
    // way.
    ASSERT_EQ(stepped.StepUntil([&] { return missing->IsDone() && garbage->IsDone(); }), 1);
    EXPECT_EQ(missing->Archive(), nullptr);
    EXPECT_NE(missing->Error().find("/nonexistent/space.glb"), std::string::npos);
    EXPECT_EQ(garbage->Archive(), nullptr);
    EXPECT_FALSE(garbage->Succeeded());
    EXPECT_FALSE(garbage->Error().empty());
}

// --- What the file format offers beyond the sample ---------------------------------------------------

struct MaterialCase {
    // Serves as the name of the node, of its material and of the template to load. The last two
    // fields, tiling and offset, are compared only where a main texture is expected.
    const char* node;
    const char* shader;
    int queue;
    Color color;
    Color emission;
    bool mainTexture;
    bool emissionMap;
    Vector2 tiling;
    Vector2 offset;
};

TEST(ContentArchiveFormatTest, MaterialsMapOntoEngineProperties) {
    GlbBuilder glb;
    // An index into the file's textures, shared by the unlit and the sign material below.
    const int png =
        glb.Image("Pattern", archive_test::EncodePng(archive_test::TwoBandPicture(4, 4)), "image/png");

    tinygltf::Material plain;
    plain.name = "Plain";
    plain.pbrMetallicRoughness.baseColorFactor = {0.5, 0.25, 1.0, 1.0};
    // Copies of the plain material, so each case differs from it only in what is set afterwards.
    // "Unlit" and "Sign" keep its colour; "Glass" replaces it.
    tinygltf::Material unlit = plain;
    unlit.name = "Unlit";
    unlit.pbrMetallicRoughness.baseColorTexture.index = png;
    // The extension has no settings: the presence of the empty object is what selects the unlit
    // shader.
    unlit.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object{});
    tinygltf::Material glass = plain;
    glass.name = "Glass";
    // The only case with this mode, and the only one expected in the transparent queue.
    glass.alphaMode = "BLEND";
    glass.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 0.3};
    tinygltf::Material sign = plain;
    sign.name = "Sign";
    sign.emissiveFactor = {1.0, 0.5, 0.0};
    sign.emissiveTexture.index = png;
    sign.pbrMetallicRoughness.baseColorTexture.index = png;
    // glTF computes 3 * v + 0.25 with v counted from the top. With v counted from the bottom on
    // both sides this becomes 1 - (3 * (1 - v) + 0.25) = 3 * v - 2.25, so the scale stays 3 and
    // the offset is -2.25. The horizontal values, 2 and 0.5, carry over unchanged.
    tinygltf::Value::Object transform;
    transform["scale"] = tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(2.0), tinygltf::Value(3.0)});
    transform["offset"] =
        tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(0.5), tinygltf::Value(0.25)});
    sign.pbrMetallicRoughness.baseColorTexture.extensions["KHR_texture_transform"] =
        tinygltf::Value(transform);

    const MaterialCase cases[] = {
        {"Plain",
         "Standard",
         Material::kGeometryQueue,
         {0.5f, 0.25f, 1, 1},
         {0, 0, 0, 1},
         false,
         false,
         {1, 1},
         {0, 0}},
        {"Unlit",
         "Unlit/Texture",
         Material::kGeometryQueue,
         {0.5f, 0.25f, 1, 1},
         {0, 0, 0, 1},
         true,
         false,
         {1, 1},
         {0, 0}},
        {"Glass",
         "Standard",
         Material::kTransparentQueue,
         {1, 1, 1, 0.3f},
         {0, 0, 0, 1},
         false,
         false,
         {1, 1},
         {0, 0}},
        {"Sign",
         "Standard",
         Material::kGeometryQueue,
         {0.5f, 0.25f, 1, 1},
         {1, 0.5f, 0, 1},
         true,
         true,
         {2, 3},
         {0.5f, -2.25f}},  // v counted from the bottom row: 1 - 3 - 0.25
    };
    for (const tinygltf::Material& material : {plain, unlit, glass, sign}) {
        const int mesh = glb.Triangle(glb.Material(material));
        glb.Node(material.name, -1, [&](tinygltf::Node& node) { node.mesh = mesh; });
    }
    // A mesh without a material still has to get one to be drawn with; the end of the test expects
    // a white standard material for it.
    glb.Node("NoMaterial", -1, [&](tinygltf::Node& node) { node.mesh = glb.Triangle(-1); });

    Scene scene;
    const auto archive = Open(glb.Write());
    for (const MaterialCase& expected : cases) {
        SCOPED_TRACE(expected.node);
        const auto* renderer =
            archive->LoadAsset(expected.node)->Instantiate(scene).GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        const Material& material = *renderer->material();
        EXPECT_EQ(material.name, expected.node);
        EXPECT_EQ(material.shader, expected.shader);
        EXPECT_EQ(material.renderQueue, expected.queue);
        EXPECT_EQ(material.GetColor("_Color"), expected.color);
        EXPECT_EQ(material.GetColor("_EmissionColor"), expected.emission);
        EXPECT_EQ(material.GetTexture("_MainTex") != nullptr, expected.mainTexture);
        EXPECT_EQ(material.GetTexture("_EmissionMap") != nullptr, expected.emissionMap);
        if (expected.mainTexture) {
            // Scale and offset belong to the material's slot and not to the texture, so materials
            // sharing one image can tile it differently.
            const Material::TextureSlot& slot = material.textures.at("_MainTex");
            EXPECT_EQ(slot.scale, expected.tiling);
            EXPECT_EQ(slot.offset, expected.offset);
            EXPECT_EQ(slot.texture->name, "Pattern");
        }
    }
    const auto* plainRenderer =
        archive->LoadAsset("NoMaterial")->Instantiate(scene).GetComponent<MeshRenderer>();
    ASSERT_NE(plainRenderer, nullptr);
    EXPECT_EQ(plainRenderer->material()->shader, "Standard");
    EXPECT_EQ(plainRenderer->material()->GetColor("_Color"), (Color{1, 1, 1, 1}));
}

TEST(ContentArchiveFormatTest, MeshHasOneSubMeshAndMaterialPerPrimitive) {
    GlbBuilder glb;
    tinygltf::Material red;
    red.name = "Red";
    tinygltf::Material blue;
    blue.name = "Blue";
    const int first = glb.Triangle(glb.Material(red));
    const int second = glb.Triangle(glb.Material(blue));
    // Gives the first mesh the second triangle along with its material. The second mesh stays in
    // the file, but no node uses it.
    glb.model.meshes[first].primitives.push_back(glb.model.meshes[second].primitives[0]);
    glb.Node("Pair", -1, [&](tinygltf::Node& node) { node.mesh = first; });

    Scene scene;
    const auto* renderer =
        Open(glb.Write())->LoadAsset("Pair")->Instantiate(scene).GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Mesh& mesh = *renderer->mesh();
    ASSERT_EQ(mesh.subMeshes.size(), 2U);
    // The vertices of both primitives lie in one list, three after three.
    EXPECT_EQ(mesh.positions.size(), 6U);
    EXPECT_EQ(mesh.subMeshes[1].firstIndex, 3U);
    EXPECT_EQ(mesh.subMeshes[1].indexCount, 3U);
    // Each primitive counts its vertices from 0 in the file, so the second one's 0, 1, 2 have to
    // become 3, 4, 5. A smallest index of 0 would mean that it draws the first triangle again.
    EXPECT_EQ(*std::min_element(mesh.indices.begin() + 3, mesh.indices.end()), 3U);
    ASSERT_EQ(renderer->materials.size(), 2U);
    EXPECT_EQ(renderer->materials[0]->name, "Red");
    EXPECT_EQ(renderer->materials[1]->name, "Blue");
    // The file has this corner at (1, 0, 0). Vertices keep their order while being mirrored, so
    // index 1 is still the same corner.
    ExpectNear(mesh.positions[1], {-1.0f, 0.0f, 0.0f});
    ExpectNear(mesh.normals[0], {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(mesh.uvs[1], Vector2(1.0f, 1.0f));  // v flipped: glTF counts it from the top row
}

TEST(ContentArchiveFormatTest, MatrixNodesMatchTheirTranslationRotationScale) {
    GlbBuilder glb;
    // 90 degrees about Y, scale 2, moved to (1, 2, 3), once as a matrix and once as parts.
    glb.Node("Matrix", -1,
             [](tinygltf::Node& node) { node.matrix = {0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 1, 2, 3, 1}; });
    // The matrix above is stored column by column: (0, 0, -2) is where the X axis goes, (2, 0, 0)
    // where the Z axis goes, and (1, 2, 3) the position. The length of the columns gives the scale
    // 2, and what is left is the same quarter turn as in these parts.
    glb.Node("Parts", -1, [](tinygltf::Node& node) {
        node.translation = {1, 2, 3};
        node.rotation = {0, 0.7071068, 0, 0.7071068};
        node.scale = {2, 2, 2};
    });
    Scene scene;
    const auto archive = Open(glb.Write());
    for (const char* name : {"Matrix", "Parts"}) {
        SCOPED_TRACE(name);
        const Transform& transform = archive->LoadAsset(name)->Instantiate(scene).transform();
        ExpectNear(transform.localPosition(), {-1.0f, 2.0f, 3.0f});
        ExpectNear(transform.localScale(), {2.0f, 2.0f, 2.0f});
        // glTF's quarter turn takes +Z to +X; mirrored, the engine's takes +Z to -X.
        ExpectNear(transform.localRotation() * kForward, {-1.0f, 0.0f, 0.0f});
    }
}

TEST(ContentArchiveFormatTest, NodeExtrasAreKeptAsJson) {
    GlbBuilder glb;
    const int root = glb.Node("Door", -1, [](tinygltf::Node& node) {
        // An object with a string and a number, so that both kinds of value are seen to survive
        // the way into JSON text.
        node.extras = tinygltf::Value(tinygltf::Value::Object{
            {"kind", tinygltf::Value(std::string("hinged"))}, {"width", tinygltf::Value(0.9)}});
    });
    glb.Node("Handle", root);
    Scene scene;
    SceneObject& door = Open(glb.Write())->LoadAsset("Door")->Instantiate(scene);
    const auto* extras = door.GetComponent<NodeExtras>();
    ASSERT_NE(extras, nullptr);
    // Parsed instead of compared as text, so the order of the keys and the way numbers are written
    // do not matter.
    const auto json = nlohmann::json::parse(extras->json);
    EXPECT_EQ(json["kind"], "hinged");
    EXPECT_DOUBLE_EQ(json["width"].get<double>(), 0.9);
    // Extras belong to a single node: the child without any gets no component, not its parent's.
    EXPECT_EQ(door.Find("Handle")->GetComponent<NodeExtras>(), nullptr);
}

TEST(ContentArchiveFormatTest, AnimationClipsNameTheirNodesFromTheTemplateRoot) {
    GlbBuilder glb;
    // Cabinet, Door and Hinge form one chain below a root, and "Other" is a second root, hence
    // another template.
    const int cabinet = glb.Node("Cabinet", -1);
    const int door = glb.Node("Door", cabinet);
    const int hinge = glb.Node("Hinge", door);
    const int other = glb.Node("Other", -1);

    // Three key times, used by each sampler below. The last one, 2.0, is the duration expected of
    // the clip.
    const int times = glb.Floats({0.0f, 0.5f, 2.0f}, TINYGLTF_TYPE_SCALAR);
    const int moves = glb.Floats({0, 0, 0, 1, 0, 0, 1, 2, 0}, TINYGLTF_TYPE_VEC3);
    // Three quaternions in x, y, z, w order: no turn, a quarter turn and a half turn about Y.
    const int turns = glb.Floats({0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f, 0, 1, 0, 0}, TINYGLTF_TYPE_VEC4);
    // Two positions for three key times, which makes the channel using them unusable.
    const int twoMoves = glb.Floats({0, 0, 0, 1, 0, 0}, TINYGLTF_TYPE_VEC3);
    tinygltf::Animation animation;
    animation.name = "Open";
    const auto sampler = [&](int input, int output, const char* interpolation) {
        tinygltf::AnimationSampler s;
        s.input = input;
        s.output = output;
        s.interpolation = interpolation;
        animation.samplers.push_back(s);
        return static_cast<int>(animation.samplers.size() - 1);
    };
    // The sampler call among the arguments runs first and returns the index of the sampler it
    // added, so each channel has one of its own.
    const auto channel = [&](int node, const char* path, int s) {
        tinygltf::AnimationChannel c;
        c.target_node = node;
        c.target_path = path;
        c.sampler = s;
        animation.channels.push_back(c);
    };
    channel(cabinet, "translation", sampler(times, moves, "LINEAR"));
    channel(hinge, "rotation", sampler(times, turns, "STEP"));
    channel(other, "translation", sampler(times, moves, "LINEAR"));  // another template
    channel(door, "scale", sampler(times, twoMoves, "LINEAR"));      // too few values
    channel(door, "weights", sampler(times, moves, "LINEAR"));       // morph weights
    // Stores a copy, so it has to follow the last channel; anything added to the local animation
    // later would not be in the file.
    glb.model.animations.push_back(animation);

    const auto archive = Open(glb.Write());
    ASSERT_EQ(archive->AnimationClips().size(), 1U);
    const AnimationClipPtr clip = archive->AnimationClips().front();
    archive->Unload(true);  // clips outlive the archive

    EXPECT_EQ(clip->name, "Open");
    EXPECT_EQ(clip->root, "Cabinet");
    EXPECT_FLOAT_EQ(clip->duration, 2.0f);
    // Of the five channels, those on the cabinet and the hinge remain, in file order. The unusable
    // ones are left out without costing the clip the rest.
    ASSERT_EQ(clip->channels.size(), 2U);
    const AnimationChannel& move = clip->channels[0];
    // Paths are relative to the clip's root, so the root itself is the empty path and the hinge is
    // "Door/Hinge" without "Cabinet".
    EXPECT_EQ(move.targetPath, "");
    EXPECT_EQ(move.property, AnimationProperty::Translation);
    EXPECT_EQ(move.interpolation, AnimationInterpolation::Linear);
    EXPECT_EQ(move.times, (std::vector<float>{0.0f, 0.5f, 2.0f}));
    ASSERT_EQ(move.vectors.size(), 3U);
    // The key (1, 2, 0) of the file with x negated: animated positions are mirrored like the poses
    // of nodes, or a playing clip would move things the wrong way.
    ExpectNear(move.vectors[2], {-1.0f, 2.0f, 0.0f});
    // A channel fills one of its two value lists, depending on its property.
    EXPECT_TRUE(move.rotations.empty());
    const AnimationChannel& turn = clip->channels[1];
    EXPECT_EQ(turn.targetPath, "Door/Hinge");
    EXPECT_EQ(turn.property, AnimationProperty::Rotation);
    EXPECT_EQ(turn.interpolation, AnimationInterpolation::Step);
    ASSERT_EQ(turn.rotations.size(), 3U);
    // The second key is the quarter turn. It takes +Z to -X, just as the rotation of a node does.
    ExpectNear(turn.rotations[1] * kForward, {-1.0f, 0.0f, 0.0f});
}

// --- Broken content -------------------------------------------------------------------------------

std::vector<std::uint8_t> Glb(const std::string& json, const std::vector<std::uint8_t>& bin = {}) {
    // Spaces are the padding GLB uses for its JSON chunk, which must end on a multiple of four.
    // The binary part is written as given, so callers pass a suitable size, here 16 or 48 bytes.
    std::string padded = json;
    while (padded.size() % 4 != 0)
        padded += ' ';
    std::vector<std::uint8_t> out;
    const auto put32 = [&](std::uint32_t value) {
        // Lowest byte first, as GLB stores its numbers: 2 becomes 02 00 00 00.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    // A header of 12 bytes, then 8 bytes before each chunk. For 28 bytes of JSON that makes 48,
    // and with 16 binary bytes 48 + 8 + 16 = 72. Without binary data the second chunk is left out
    // altogether.
    const std::size_t total = 12 + 8 + padded.size() + (bin.empty() ? 0 : 8 + bin.size());
    out.insert(out.end(), {'g', 'l', 'T', 'F'});
    put32(2);
    put32(static_cast<std::uint32_t>(total));
    put32(static_cast<std::uint32_t>(padded.size()));
    put32(0x4E4F534A);
    out.insert(out.end(), padded.begin(), padded.end());
    if (!bin.empty()) {
        put32(static_cast<std::uint32_t>(bin.size()));
        put32(0x004E4942);
        out.insert(out.end(), bin.begin(), bin.end());
    }
    return out;
}

// Works on its own copy and returns it. The four bytes at the given place must exist; offset 4
// holds the version, 8 the total length and 12 the length of the JSON chunk.
std::vector<std::uint8_t> WithU32(std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// Both arguments are JSON arrays: the node objects, and the indices of those that are roots of the
// scene.
std::string Nodes(const std::string& nodes, const std::string& scene) {
    return R"({"asset":{"version":"2.0"},"scenes":[{"nodes":)" + scene + R"(}],"nodes":)" + nodes + "}";
}

// Each node is the only child of the one before. A depth of 2 gives n0 with the child 1, then n1
// without children, and node 0 as the root.
std::string DeepChain(int depth) {
    std::string nodes = "[";
    for (int i = 0; i < depth; ++i)
        nodes += std::string(i ? "," : "") + R"({"name":"n)" + std::to_string(i) + "\"" +
                 (i + 1 < depth ? ",\"children\":[" + std::to_string(i + 1) + "]" : "") + "}";
    return Nodes(nodes + "]", "[0]");
}

struct BrokenArchive {
    // Becomes the test's name, so it has to be unique and made of letters and digits. An empty
    // label marks a cut-off sample, which is named by its index.
    const char* label;
    std::vector<std::uint8_t> bytes;
};

class ContentArchiveBrokenTest : public ::testing::TestWithParam<BrokenArchive> {};

TEST_P(ContentArchiveBrokenTest, FailsToOpenWithAReason) {
    std::string error;
    EXPECT_EQ(ContentArchive::LoadFromMemory(GetParam().bytes, "broken.glb", &error), nullptr);
    // The message must contain the name given at the opening, so that a log tells which archive
    // failed.
    EXPECT_NE(error.find("broken.glb"), std::string::npos) << error;
}

std::vector<BrokenArchive> BrokenArchives() {
    const std::vector<std::uint8_t> office = archive_test::ReadBytes(kOffice);
    const std::vector<std::uint8_t> bin(16, 0);
    const std::string minimal = R"({"asset":{"version":"2.0"}})";
    // Here the binary chunk's length field starts, at byte 48, with its type four bytes later.
    const std::size_t binHeader = 12 + 8 + 28;  // the minimal JSON padded to 28 bytes
    // Where a single number is overwritten, the rest of the file stays consistent, so that number
    // alone is wrong: the binary chunk claims 20 bytes where 16 follow, or the file claims 4096
    // where it has 48. The node cases keep the container whole and break the tree instead, with a
    // child that does not exist, a node below itself, one below two parents, or a chain 300 deep.
    std::vector<BrokenArchive> cases = {
        {"Empty", {}},
        {"NotGlb", std::vector<std::uint8_t>(64, 'x')},
        {"TextGltf", std::vector<std::uint8_t>(minimal.begin(), minimal.end())},
        {"Version1", WithU32(Glb(minimal), 4, 1)},
        {"LengthPastTheEnd", WithU32(Glb(minimal), 8, 4096)},
        {"JsonChunkPastTheEnd", WithU32(Glb(minimal), 12, 4096)},
        {"JsonChunkEmpty", WithU32(Glb(minimal), 12, 0)},
        {"BinChunkPastTheEnd", WithU32(Glb(minimal, bin), binHeader, 20)},
        {"BinChunkWrongType", WithU32(Glb(minimal, bin), binHeader + 4, 0x12345678)},
        {"JsonNotJson", Glb("{\"asset\":")},
        {"NoVersion", Glb("{}")},
        {"NestedTooDeeply", Glb(R"({"asset":{"version":"2.0"},"extras":)" + std::string(500, '[') +
                                std::string(500, ']') + "}")},
        {"ChildOutOfRange", Glb(Nodes(R"([{"children":[7]}])", "[0]"))},
        {"OwnChild", Glb(Nodes(R"([{"children":[0]}])", "[0]"))},
        {"TwoParents", Glb(Nodes(R"([{"children":[2]},{"children":[2]},{}])", "[0,1]"))},
        {"TreeTooDeep", Glb(DeepChain(300))},
        {"ExternalBuffer",
         Glb(R"({"asset":{"version":"2.0"},"buffers":[{"uri":"../../etc/passwd","byteLength":4}]})")},
    };
    // Cuts a real archive at telling places: one byte short of the 12-byte header, right behind
    // the header of the first chunk, a little further on, in the middle, and one byte before the
    // end.
    for (const std::size_t keep :
         {std::size_t{11}, std::size_t{20}, std::size_t{100}, office.size() / 2, office.size() - 1})
        cases.push_back(
            {"", std::vector<std::uint8_t>(office.begin(), office.begin() + static_cast<long>(keep))});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentArchiveBrokenTest, ::testing::ValuesIn(BrokenArchives()),
                         [](const auto& info) {
                             // Tests the label's first character, as the pointer itself is not
                             // null. The index counts all cases, so after the 17 labelled ones the
                             // cut-off samples are TruncatedSample17 to TruncatedSample21.
                             return *info.param.label ? std::string(info.param.label)
                                                      : "TruncatedSample" + std::to_string(info.index);
                         });

TEST(ContentArchiveBrokenTest, CycleWithoutRootsOpensEmpty) {
    // Nodes that only point at each other are in no template.
    const auto archive =
        Open(Glb(R"({"asset":{"version":"2.0"},"nodes":[{"children":[1]},{"children":[0]}]})"));
    // Unlike the "OwnChild" case, no scene names a root here. Both nodes have a parent, so the
    // archive opens without any template and the opening does not fail.
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->GetAllAssetNames().empty());
}

TEST(ContentArchiveBrokenTest, BrokenPartsAreLeftOutOfAnArchiveThatOpens) {
    // A mesh whose accessor lies past its buffer, one whose indices point past its vertices,
    // and an image that is not an image: each node still comes, without what is broken.
    const std::vector<std::uint8_t> bin(48, 0);
    // The first view has 36 bytes, which is three positions of 12. Accessor 1 asks for four, or 48
    // bytes, and so reaches past it. The second view has 12 bytes that serve twice, as three
    // 32-bit indices and as the supposed PNG. Mesh 9 does not exist, as there are three.
    const std::string json = R"({"asset":{"version":"2.0"},
        "buffers":[{"byteLength":48}],
        "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
        "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
                     {"bufferView":0,"componentType":5126,"type":"VEC3","count":4},
                     {"bufferView":1,"componentType":5125,"type":"SCALAR","count":3,"byteOffset":0}],
        "images":[{"bufferView":1,"mimeType":"image/png","name":"Broken"}],
        "textures":[{"source":0}],
        "materials":[{"name":"Textured","pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":1}}]},
                  {"primitives":[{"attributes":{"POSITION":0},"indices":2,"material":0}]},
                  {"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
        "nodes":[{"name":"PastBuffer","mesh":0},{"name":"BadIndices","mesh":1},{"name":"Fine","mesh":2},
                 {"name":"NoSuchMesh","mesh":9}],
        "scenes":[{"nodes":[0,1,2,3]}]})";
    std::vector<std::uint8_t> data = bin;
    // Byte 36 is where the second view starts, and the lowest byte of an index comes first, so the
    // indices read 7, 0, 0 while the vertices end at 2.
    data[36] = 7;  // first index 7 of 3 vertices
    const auto archive = Open(Glb(json, data));
    ASSERT_TRUE(archive);
    Scene scene;
    // Loading and copying must still work for each damaged node; only the renderer is absent.
    EXPECT_EQ(archive->LoadAsset("PastBuffer")->Instantiate(scene).GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(archive->LoadAsset("BadIndices")->Instantiate(scene).GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(archive->LoadAsset("NoSuchMesh")->Instantiate(scene).GetComponent<MeshRenderer>(), nullptr);
    const auto* fine = archive->LoadAsset("Fine")->Instantiate(scene).GetComponent<MeshRenderer>();
    ASSERT_NE(fine, nullptr);
    // This mesh has no indices in the file, so the three found here are made from its three
    // vertices.
    EXPECT_EQ(fine->mesh()->indices.size(), 3U);
    EXPECT_EQ(fine->material()->name, "Textured");
    // The material survives the broken image with its name and simply has no texture, so the mesh
    // can still be drawn.
    EXPECT_EQ(fine->material()->GetTexture("_MainTex"), nullptr);
    EXPECT_TRUE(archive->LoadAllTextures().empty());
}

}  // namespace
}  // namespace engine
