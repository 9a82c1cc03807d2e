/*
 * Gives a task target its hoop marker at start and takes it away with the component. Start copies
 * the template in _sprite, puts the copy in its place, turns it by the node's name and hangs it
 * under the node. From then on finishedAdding tells OnDestroy that _sprite is the component's own
 * marker and no longer the shared template.
 */
#include "training/interaction/AddSprite.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

std::string Describe(const engine::Vector3& angles) {
    return "(" + std::to_string(angles.x) + ", " + std::to_string(angles.y) + ", " +
           std::to_string(angles.z) + ")";
}

// A copy of a sprite-quad template: its name with "(Clone)", its sprite, tint and local scale.
engine::SceneObject& CopyMarker(engine::SceneObject& templateObject) {
    engine::SceneObject& marker = templateObject.scene().CreateObject(templateObject.name() + "(Clone)");
    marker.SetLayer(templateObject.layer());
    marker.transform().SetLocalScale(templateObject.transform().localScale());
    if (const auto* source = templateObject.GetComponent<engine::SpriteRenderer>()) {
        auto& renderer = marker.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(source->sprite());
        renderer.color = source->color;
    }
    return marker;
}

}  // namespace

// The match is exact and case-sensitive: "$Ref11" gives (180, 0, 0), and other names, "$Ref1"
// included, give (90, 0, 0).
engine::Vector3 AddSprite::MarkerEulerAngles(std::string_view nodeName) {
    return nodeName == kFlippedNode ? engine::Vector3(180.0f, 0.0f, 0.0f)
                                    : engine::Vector3(90.0f, 0.0f, 0.0f);
}

void AddSprite::Start() {
    _boxCol = GetComponent<engine::BoxCollider>();
    engine::SceneObject* templateObject = _sprite.Get();
    if (!templateObject) {
        engine::Log::Warning("AddSprite: no hoop template on " + gameObject().name());
        return;
    }
    engine::SceneObject& marker = CopyMarker(*templateObject);
    _sprite = marker;
    engine::Log::Info(marker.name() + " " + Describe(transform().localEulerAngles()));
    // World rotation goes on before parenting and local position after it, so the marker keeps its
    // world tilt yet sits on the node's origin.
    marker.transform().SetEulerAngles(MarkerEulerAngles(gameObject().name()));
    marker.SetParent(&gameObject(), true);
    marker.transform().SetLocalPosition(engine::Vector3(0.0f));
    finishedAdding = true;
}

void AddSprite::OnDestroy() {
    // The marker is this component's; it goes with it, also when only the component is removed.
    if (finishedAdding && _sprite)
        gameObject().scene().Destroy(_sprite.Get());
}

}  // namespace velmora
