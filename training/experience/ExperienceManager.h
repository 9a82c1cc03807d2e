#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace velmora {

class TourManager;

// The experience list: where the training Parts find the scene's tour manager, and the last
// training menu it opened itself, which ResetNode opens again. A project unload and the way home
// forget that menu.
class ExperienceManager : public engine::Singleton<ExperienceManager> {
public:
    engine::Ref<TourManager> tourManager;  // set in the scene
    std::int32_t furnitureid = 0;
    std::optional<std::string> trainingUdid;  // none until the first open or reset
    std::int32_t trainableId = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Remembers the menu, then opens it through the current widget set's menu manager.
    void ShowTrainingMenu(std::int32_t station, const std::string& guid, std::int32_t product);
    // Opens the remembered menu again; nothing while no product is remembered.
    void ResetNode();
    void Reset();

private:
    static void OpenThroughMenuManager(std::int32_t station, const std::string& guid, std::int32_t product);
    void Listen(bool on);
    void OnOrbitMode() {}
};

}  // namespace velmora
