/*
 * Prepares the scenario buttons in two forms: a strip of tiles in the project view of a
 * PlatformUI, and 3D plates that stand in the world for XR. BuildScenarioButtons adds the strip to
 * one widget set and records its panel, row and tile template there; BuildScenarioManager creates
 * the scene's ScenarioManager and hands it the XR containers, the plate template and the start
 * sound. Neither creates a scenario button, only the templates and the parents meant for them, and
 * both parents start hidden.
 */
#include "app/ui/training/ScenarioButtonsView.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "training/scenarios/ScenarioButtonControllerPC.h"
#include "training/scenarios/ScenarioButtonControllerXR.h"
#include "training/scenarios/ScenarioManager.h"
#include "ui/PlatformUI.h"
#include "ui/project/ProjectScreen.h"
#include "ui/style/Palette.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Canvas units. The strip stands below the top bar, left of the right-hand button column.
constexpr float kTopBar = Spacing::kHeaderHeight;
constexpr float kRightColumn = Spacing::kIconButton + 2 * Spacing::kSmall;
// The shell's map button's column at the left edge: its margin and the button.
constexpr float kMapColumn = Spacing::kSmall + Spacing::kIconButton;
constexpr Vector2 kTilePhone{Spacing::Units(17), Spacing::Units(14)};
constexpr Vector2 kTileTablet{Spacing::Units(22), Spacing::Units(16)};

// Metres. The 3D buttons: 8 cm plates 10 cm apart (the manager's spacing), outlined by 6 mm.
constexpr float kPlate = 0.08f;
constexpr float kPlateDepth = 0.004f;
// Used on both sides of the plate's edge: the icon is 0.08 - 0.012 = 0.068 m wide and the outline
// 0.08 + 0.012 = 0.092 m. Plates 10 cm apart therefore keep 8 mm between their outlines.
constexpr float kOutlineMargin = 0.006f;
// A world position. The plates face -z, so they are seen from the front by someone standing near
// the origin and looking along +z.
const Vector3 kXRButtonsPosition{0.15f, 1.2f, 0.45f};

// Both the tile template and the strip's height use this size, so the tiles fit the strip on
// either device type.
Vector2 TileSize(const UiBuilder& ui) {
    return ui.style().IsTablet() ? kTileTablet : kTilePhone;
}

engine::Prefab ScreenButtonTemplate(const UiBuilder& ui) {
    const Vector2 size = TileSize(ui);
    return {"ScenarioButton", [ui, size](SceneObject& root) {
                // Takes the layer of the row the button is created under, so the parent has to be
                // set before this function runs. A root without a parent keeps its own layer.
                if (const SceneObject* parent = root.parent())
                    root.SetLayer(parent->layer());
                TileParts tile = ui.TileOn(root);
                tile.rect.SetSizeDelta(size);
                // The row's layout works from preferred sizes, so the tile states its size here as
                // well as in the size delta. Height is passed first, then width.
                UiBuilder::PreferSize(root, size.y, size.x);
                tile.name.fontSize = TypeScale::kBody;
                auto& controller = root.AddComponent<ScenarioButtonControllerPC>();
                controller.icon = &tile.thumbnail;
                controller.label = &tile.name;
                controller.button = &tile.button;
            }};
}

// A flat square of the given side facing -z (towards a viewer in front of it), centred.
engine::MeshPtr PlateMesh(float side) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ScenarioPlate";
    const float h = side * 0.5f;
    // Bottom left, top left, top right, bottom right. The triangles 0-1-2 and 0-2-3 run clockwise
    // as seen from -z, which agrees with the normals.
    mesh->positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    mesh->normals.assign(4, Vector3{0, 0, -1});
    // v is 0 along the top edge and 1 along the bottom, so a texture whose first row lies at v = 0
    // stands upright.
    mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->subMeshes = {{0, 6}};
    return mesh;
}

// Makes a new material at each call, so recolouring one plate leaves the others alone. Emission
// starts black, which adds no glow.
engine::MaterialPtr Tinted(const std::string& name, const engine::Color& color, const char* shader) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->shader = shader;
    material->SetColor("_Color", color);
    material->SetColor("_EmissionColor", {0, 0, 0, 1});
    return material;
}

engine::MeshRenderer& Plate(SceneObject& object, float side, engine::MaterialPtr material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(PlateMesh(side));
    renderer.materials = {std::move(material)};
    return renderer;
}

// The palette is copied into the template, so a later palette change does not reach buttons made
// from it.
engine::Prefab XRButtonTemplate(const Palette& palette) {
    return {"ScenarioButtonXR", [palette](SceneObject& root) {
                Plate(root, kPlate, Tinted("ScenarioPlate", palette.surface, "Standard"));
                auto& collider = root.AddComponent<engine::BoxCollider>();
                // The plate mesh has no thickness, so the collider gives it 4 mm for rays to hit.
                // It covers the plate but not the 6 mm outline around it.
                collider.size = {kPlate, kPlate, kPlateDepth};
                SceneObject& icon = root.CreateChild("Icon");
                // One millimetre towards the viewer, and the outline one millimetre behind: at
                // equal depth the three squares would flicker through each other. Only the
                // outline's rim shows past the plate.
                icon.transform().SetLocalPosition({0, 0, -0.001f});
                engine::MeshRenderer& iconMesh = Plate(icon, kPlate - 2 * kOutlineMargin,
                                                       Tinted("ScenarioIcon", {1, 1, 1, 1}, "Unlit/Texture"));
                SceneObject& outline = root.CreateChild("Outline");
                outline.transform().SetLocalPosition({0, 0, 0.001f});
                Plate(outline, kPlate + 2 * kOutlineMargin,
                      Tinted("ScenarioOutline", palette.outline, "Unlit/Texture"));
                auto& controller = root.AddComponent<ScenarioButtonControllerXR>();
                controller.iconMesh = iconMesh;
                controller.outlineMesh = outline;
                controller.hoverColor = palette.outline;
            }};
}

}  // namespace

// Needs the side menu panel, the project screen, its background and the background's parent. If
// one is missing it returns early and leaves the set's scenario fields as they were.
void BuildScenarioButtons(PlatformUI& set, const UiBuilder& ui) {
    SceneObject* hud = set.sideMenuPanel.Get();
    SceneObject* background = set.projectScreen ? set.projectScreen->projectBGScreen.Get() : nullptr;
    if (!hud || !background || !background->parent())
        return;
    const Vector2 tile = TileSize(ui);
    // Just above the project view's background: a section's sub-screen, the section panel and the
    // HUD all open over the strip and take the taps there.
    RectTransform& strip =
        UiBuilder::TopBand(*background->parent(), "ScenarioButtons", tile.y + 2 * Spacing::kSmall, kTopBar);
    strip.gameObject().SetSiblingIndex(background->GetSiblingIndex() + 1);
    // Right of the shell's map button, which stands in the top-left corner over the strip.
    strip.SetOffsetMin({kMapColumn, strip.offsetMin().y});
    strip.SetOffsetMax({-kRightColumn, strip.offsetMax().y});
    // Set on the strip and again on the row, because the tiles copy their layer from their parent
    // when they are created.
    strip.gameObject().SetLayer(hud->layer());
    RectTransform& row =
        UiBuilder::Stretched(strip.gameObject(), "ScenarioButtonRow", Vector2(Spacing::kSmall));
    row.gameObject().SetLayer(hud->layer());
    ui.Row(row, Spacing::kSmall).childAlignment = engine::TextAnchor::MiddleLeft;
    strip.gameObject().SetActive(false);
    set.scenarioButtonsPanel = strip.gameObject();
    set.scenarioButtonRoot = row.gameObject();
    set.scenarioButtonPrefab = ScreenButtonTemplate(ui);
}

// Each call adds another manager object to the scene. The component is added before its fields are
// filled, so code that runs during AddComponent would find them unset.
ScenarioManager& BuildScenarioManager(engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("ScenarioManager");
    auto& manager = object.AddComponent<ScenarioManager>();
    SceneObject& visualRoot = object.CreateChild("ScenarioButtonsXR");
    visualRoot.transform().SetPosition(kXRButtonsPosition);
    SceneObject& container = visualRoot.CreateChild("ScenarioButtonContainerXR");
    // Hides the container too, while the manager's own object stays active.
    visualRoot.SetActive(false);
    manager.buttonsVisualRootXR = visualRoot;
    manager.buttonsContainerXR = container;
    manager.buttonPrefabXR = XRButtonTemplate(Palette::Current());
    // A child of the manager's object and not of the hidden root, so the sound can play while the
    // buttons are not shown.
    auto& sound = object.CreateChild("ScenarioStartSFX").AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    manager.scenarioStartSFX = sound;
    return manager;
}

}  // namespace velmora::app
