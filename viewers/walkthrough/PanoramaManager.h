#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "viewers/walkthrough/Panorama.h"
#include "viewers/walkthrough/PanoramaAngleDirection.h"

namespace engine {
class ContentArchive;
}

namespace velmora {

class PanoramaDetector;

// The walk-through of a space's grid of 360 panoramas for the local user. The detector reports
// steps; the manager moves the current cell and grid point, loads the cell's panorama archive
// from the project cache on demand and fades the panorama sphere through black to it at the grid
// point, under the real-scale model so that it turns with the model.
//
// The walk starts when the rig enters free-look mode: the grid point becomes the camera's
// position, the cell the space's initial cell, and the initial panorama shows at once. Other
// modes take the sphere back and hide it.
//
// Held archives are keyed by space and name; a load that fails keeps nothing, so a later entry
// tries again. An entry into a cell whose archive is still loading joins that load: the archive
// is opened once and shows at the latest grid point asked for. Before a new load, with more than
// maxLoadedPanoramas held, the one farthest from the active camera is unloaded, never the one on
// the sphere nor one whose image still decodes. The sphere's holder goes back under the manager
// on every reset, before a space loads and from the project teardown, so it never goes with a
// model. Everything is logged; no error reaches the user interface.
class PanoramaManager : public engine::Singleton<PanoramaManager> {
public:
    // One archive the walk-through holds.
    struct PanoramaAssetBundleInfo {
        std::string Name;
        std::string BundlePath;
        engine::Vector3 WorldPosition{0.0f};
        std::shared_ptr<engine::ContentArchive> AssetBundle;
        std::int32_t SpaceId = 0;
        engine::TexturePtr Texture;  // its first image once loaded
    };

    static constexpr float kFadeSeconds = 0.3f;

    // Scene content and settings.
    engine::Ref<engine::Camera> mainCamera;           // taken each time the component is enabled
    engine::Ref<engine::SceneObject> panoramaObject;  // the sphere; its parent is the holder
    engine::Ref<PanoramaDetector> panoramaDetector;
    float detectionRadius = 1.0f;
    float moveDistance = 1.5f;
    bool dynamicLoad = true;
    int maxLoadedPanoramas = 3;
    engine::MeshPtr panoramaGizmoMesh;
    engine::Color panoramaGizmoColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool showOnlyWhenPlaying = false;

    // State.
    std::optional<SpaceAssetData> currentSpace;
    engine::Vector2 currentPanoramaPositionId{0.0f};
    std::string panoramaObjectOriginalName;
    std::vector<PanoramaAssetBundleInfo> loadedAssetBundles;
    engine::Vector3 panoramaGizmoPosition{0.0f};

    float DetectionRadius() const { return detectionRadius; }
    float MoveDistance() const { return moveDistance; }
    bool DynamicLoad() const { return dynamicLoad; }

    // One step of the walk (from the detector).
    void LoadPanorama(PanoramaAngleDirection direction);
    // Shows the named panorama of the current space at a world position, loading it first.
    void LoadPanorama(const std::string& panoramaName, const engine::Vector3& panoramaPosition);
    void ResetPanorama();
    void UnloadAssetBundles();

    // Hub handlers.
    void OnSpaceLoadComplete(const SpaceAssetData& space);
    void OnCameraChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void LoadFirstPanorama();
    const std::vector<Panorama>* Panoramas() const;
    Panorama* FindByName(const std::string& name);
    Panorama* FindByCell(const engine::Vector2& cell);
    PanoramaAssetBundleInfo* FindHeld(std::int32_t spaceId, const std::string& name);
    // A load in progress: its panorama and the latest grid point it is to show at.
    struct RunningLoad {
        std::int32_t spaceId = 0;
        std::string name;
        engine::Vector3 position{0.0f};
    };
    RunningLoad* FindRunning(std::int32_t spaceId, const std::string& name);
    // Ends the panorama's running load, giving the grid point it is to show at.
    engine::Vector3 EndRunning(std::int32_t spaceId, const std::string& name);
    bool IsShown(const PanoramaAssetBundleInfo& held) const;
    void EvictFarthest();
    engine::Task LoadPanoramaAsync(engine::Vector3 position, SpaceAssetData space, Panorama panorama);
    void TransitionToPanorama(const engine::Vector3& position, const Panorama& panorama,
                              engine::TexturePtr texture);
    void ShowPanorama(const engine::Vector3& position, const Panorama& panorama, engine::TexturePtr texture);
    engine::MaterialPtr SphereMaterial() const;
    std::optional<engine::Vector3> ViewerPosition() const;

    std::optional<std::int32_t> shownSpaceId_;  // the space of the panorama on the sphere
    std::vector<RunningLoad> runningLoads_;
};

}  // namespace velmora
