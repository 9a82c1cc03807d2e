/*
 * Switches the view between two camera objects and swaps the open and close buttons to match.
 * Start hides the close button and launches a short task that fills m_MainCamera, which both click
 * handlers then use.
 */
#include "ui/shell/MapPanel.h"

#include "core/platform/Constants.h"
#include "engine/render/Camera.h"
#include "ui/UiRefs.h"

namespace velmora {
void MapPanel::Start() {
    SetActive(m_CloseMapButton, false);
    StartTask(FindMainCamera());
}

engine::Task MapPanel::FindMainCamera() {
    // Until this wait ends m_MainCamera is not set by this class, so opening the map earlier does
    // not switch that camera off.
    for (int frame = 0; frame < kFramesBeforeMainCamera; ++frame)
        co_await engine::NextFrame();
    if (engine::Camera* camera = engine::Camera::main())
        m_MainCamera = &camera->gameObject();
}

void MapPanel::OnOpenMapButtonClick() {
    if (m_DollHouseCamera)
        m_DollHouseCamera->SetTag(Tag::MAIN_CAMERA);
    SetActive(m_MainCamera, false);
    SetActive(m_OpenMapButton, false);
    SetActive(m_CloseMapButton, true);
    SetActive(m_DollHouseCamera, true);
}

void MapPanel::OnCloseMapButtonClick() {
    if (m_DollHouseCamera)
        m_DollHouseCamera->SetTag(Tag::UNTAGGED);
    SetActive(m_CloseMapButton, false);
    SetActive(m_DollHouseCamera, false);
    SetActive(m_OpenMapButton, true);
    SetActive(m_MainCamera, true);
}

}  // namespace velmora
