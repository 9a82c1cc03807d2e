/*
 * Keeps one fade record per material, built in Awake, and advances the unfinished ones every
 * frame. A request only rewrites the matching records, so a fade asked for midway starts from the
 * colour shown at that moment. Later changes to Materials do not reach the records.
 */
#include "stage/presentation/ColorTransition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/loop/Time.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

// Without a blank, find gives npos and substr returns the whole name; "Red (Copy)" gives "Red".
std::string NameUpToBlank(const std::string& name) {
    return name.substr(0, name.find(' '));
}

engine::Color Blend(const engine::Color& a, const engine::Color& b, float p) {
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}

// The renderer's materials, each replaced by a copy of its own.
std::vector<engine::MaterialPtr> OwnMaterials(engine::SceneObject& target) {
    auto* renderer = target.GetComponent<engine::MeshRenderer>();
    if (!renderer)
        return {};
    // Taken by reference, so the copies replace the entries in the renderer itself and the
    // returned list shares them.
    for (engine::MaterialPtr& material : renderer->materials) {
        if (material)
            material = std::make_shared<engine::Material>(*material);
    }
    return renderer->materials;
}

}  // namespace

void ColorTransition::Awake() {
    if (!TargetObject)
        TargetObject = gameObject();
    if (Materials.empty())
        Materials = OwnMaterials(*TargetObject);
    for (const engine::MaterialPtr& material : Materials) {
        if (!material)
            continue;
        // Count starts equal to Time, so the record counts as finished and its zero EndColor is
        // not shown before a request.
        mData.push_back({.EndColor = {0, 0, 0, 0},
                         .StartColor = material->GetColor("_Color"),
                         .Time = TransitionTime,
                         .Count = TransitionTime,
                         .Material = material,
                         .Name = NameUpToBlank(material->name)});
    }
}

void ColorTransition::StartTransition(const engine::Color& color, std::string_view name) {
    for (ColorTransitionData& data : mData) {
        if (!name.empty() && data.Name != name)
            continue;
        data.EndColor = color;
        data.StartColor = data.Material->GetColor("_Color");
        data.Time = TransitionTime;
        data.Count = 0.0f;
    }
}

void ColorTransition::Update() {
    for (ColorTransitionData& data : mData) {
        if (data.Time <= data.Count)
            continue;
        data.Count = std::clamp(data.Count + engine::Time::deltaTime(), 0.0f, data.Time);
        float p = data.Count / data.Time;
        // Cosine easing: 0.25 becomes about 0.146, 0.5 stays 0.5, and both ends stay where they
        // are.
        if (SmoothTransition)
            p = (1.0f - std::cos(p * std::numbers::pi_v<float>)) / 2.0f;
        // The last step writes EndColor itself, so no rounding from the blend remains.
        data.Material->SetColor("_Color",
                                p >= 1.0f ? data.EndColor : Blend(data.StartColor, data.EndColor, p));
    }
}

}  // namespace velmora
