#include "core/theme/ThemedRendererMaterial.h"

#include <memory>

#include "core/theme/ThemeTint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void ThemedRendererMaterial::Start() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!applyOnStart || !renderer || !renderer->material())
        return;
    const engine::MaterialPtr shared = renderer->material();
    const auto tint = theme_detail::TintFor(themeColor, shared->GetColor(kColorProperty).a);
    if (!tint)
        return;
    auto own = std::make_shared<engine::Material>(*shared);
    own->SetColor(kColorProperty, *tint);
    renderer->materials.front() = std::move(own);
}

}  // namespace velmora
