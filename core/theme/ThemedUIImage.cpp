#include "core/theme/ThemedUIImage.h"

#include "core/theme/ThemeTint.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace velmora {

void ThemedUIImage::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!applyOnStart || !image)
        return;
    if (const auto tint = theme_detail::TintFor(themeColor, image->color.a))
        image->color = *tint;
}

}  // namespace velmora
