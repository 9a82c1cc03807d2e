#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

// The training menu (a product's families) and training sub-menu (the sections of one family) of
// a training station. The menus themselves come with the training runner: until then no menu data
// is loaded and nothing is shown. OpenMenu still ends the load it would start, so the loading
// panel that the furniture menus show for a station tap is hidden again at once. The closes are
// safe when nothing is open.
class TrainingMenu : public engine::Component {
public:
    void OpenMenu(std::int32_t furnitureId, const std::string& trainingGuid, std::int32_t productId);
    void OpenSubMenu(std::int32_t /*furnitureId*/, const std::string& /*trainingGuid*/,
                     std::int32_t /*trainableId*/, std::int32_t /*trainingType*/) {}
    void CloseTrainingMenu() {}
    void CloseSubTrainingMenu() {}
    void CloseMenu() {}
};

}  // namespace velmora
