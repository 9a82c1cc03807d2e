#include "app/ui/viewers/WalkthroughView.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"
#include "viewers/walkthrough/PanoramaDetector.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace velmora::app {
namespace {

// Larger than a step and the detection radius, so the viewer stays inside the sphere while he
// walks towards the next grid point.
constexpr float kSphereRadius = 4.0f;
// The panorama is the view while it shows: drawn after the model's surfaces and over them, so
// walls and floors nearer than the sphere do not cut into it. It leaves the depth of the model,
// so the labels and markers drawn after it still stand where their parts are.
constexpr int kPanoramaQueue = engine::Material::kTransparentQueue + 500;

}  // namespace

PanoramaManager& BuildWalkthrough(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("PanoramaWalkthrough");
    root.SetActive(false);
    engine::SceneObject& holder = root.CreateChild("PanoramaHolder");
    engine::SceneObject& sphere = holder.CreateChild("PanoramaSphere");
    engine::SceneObject& surface = sphere.CreateChild("Surface");
    auto& renderer = surface.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::CreateInsideOutSphere(kSphereRadius));
    auto material = std::make_shared<engine::Material>();
    material->name = "Panorama";
    material->shader = "Unlit/Texture";
    material->renderQueue = kPanoramaQueue;
    material->depthTest = false;
    renderer.materials = {material};

    auto& detector = root.CreateChild("PanoramaDetector").AddComponent<PanoramaDetector>();
    detector.SetEnabled(false);  // a space with panoramas enables it
    auto& manager = root.AddComponent<PanoramaManager>();
    manager.panoramaObject = sphere;
    manager.panoramaDetector = detector;
    root.SetActive(true);
    return manager;
}

}  // namespace velmora::app
