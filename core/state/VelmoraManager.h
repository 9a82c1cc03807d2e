#pragma once

#include <string>

#include "core/records/Project.h"
#include "core/records/UserProjects.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace velmora {

class PlayspaceManager;
class LoadManager;
class CameraManager;
class AudioManager;
class SpaceManager;
class PanelTransition;
class RoomConnectionManager;
class VoiceCommunication;
class VelmoraData;

// App-wide state and the way components find the scene's managers: the open project, its id and
// cache folder, the viewing-mode and joystick flags, the service token, and four values kept in
// the stored settings so they survive a restart.
class VelmoraManager : public engine::Singleton<VelmoraManager> {
public:
    // Scene references, set when the scene is assembled.
    engine::Ref<PlayspaceManager> playspaceManager;
    engine::Ref<LoadManager> loadManager;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<SpaceManager> spaceManager;
    engine::Ref<PanelTransition> panelTransition;
    engine::Ref<RoomConnectionManager> roomConnectionManager;
    engine::Ref<VoiceCommunication> voiceCommunication;
    engine::Ref<VelmoraData> velmoraData;

    const std::string& ProjectName() const { return projectName_; }
    const velmora::Project& GetProject() const { return project_; }
    void SetProject(const velmora::Project& project) { project_ = project; }
    const velmora::UserProjects& GetUserProjects() const { return userProjects_; }
    void SetUserProjects(const velmora::UserProjects& projects) { userProjects_ = projects; }

    int ProjectId() const { return projectId_; }
    // Writing the id alone leaves the cache path as it was.
    void SetProjectIdOnly(int projectId) { projectId_ = projectId; }
    // Sets the id and recomputes the cache path: what every project-opening road calls.
    void SetProjectId(int projectId);
    void UpdateProjectCachePath();
    const std::string& ProjectCachePath();

    bool IsARMode() const { return isARMode_; }
    bool isJoystickEnabled() const { return isJoystickEnabled_; }
    void SetJoystickEnabled(bool enabled) { isJoystickEnabled_ = enabled; }

    const std::string& UserToken() const { return userToken_; }
    void SetUserToken(std::string token) { userToken_ = std::move(token); }

    // Stored settings: read from and written through to the platform's settings store.
    int UserId() const;
    void SetUserId(int userId);
    std::string Username() const;
    void SetUsername(const std::string& name);
    std::string UserEmail() const;
    void SetUserEmail(const std::string& email);
    std::string ProjectJson() const;
    void SetProjectJson(const std::string& json);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void HandleProjectLoadComplete(const velmora::Project& project);
    void HandleOrbitMode() { isARMode_ = false; }
    void HandleFreeLookMode() { isARMode_ = false; }
    void HandleARMode() { isARMode_ = true; }
    void Reset() { isARMode_ = false; }

    std::string projectName_;
    velmora::Project project_;
    velmora::UserProjects userProjects_;
    int projectId_ = 0;
    std::string projectCachePath_;
    bool isARMode_ = false;
    bool isJoystickEnabled_ = false;
    std::string userToken_;
};

}  // namespace velmora
