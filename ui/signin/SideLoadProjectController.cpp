#include "ui/signin/SideLoadProjectController.h"

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "core/config/APIManager.h"
#include "core/records/Project.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Hash128.h"

namespace velmora {
namespace {

CachedAsset SideLoadKey() {
    return {{"_UserCache", "Project"}, CachedAssetType::CachedResponses, engine::Hash128::Compute("SideLoadProject")};
}

// The cached reply without its token: offline starts open the project from it, and the token is
// fresh on every online start, so nothing needs it on disk.
void StripToken(const std::string& path, const std::string& text) {
    engine::json::Json document = engine::json::ParseDocument(text);
    if (document.is_discarded() || !document.is_object() || !document.contains("token"))
        return;
    document["token"] = "";
    engine::WriteFileAtomically(path, engine::json::Dump(document));
}

}  // namespace

void SideLoadProjectController::LoadProject() {
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!downloads || !api)
        return;
    const engine::Ref<SideLoadProjectController> self(this);
    downloads->DownloadOrGetFromCache(
        api->GetAppConfig().projectAPI.ApiGetSideLoadedProject(), SideLoadKey(),
        [self](const CachedAssetHandler& file) {
            const std::string text = file.Text();
            Project project;
            if (!self || !engine::json::Parse(text, project))
                return;
            StripToken(file.Path, text);
            if (self->splashScreen)
                self->splashScreen->SetActive(false);
            VelmoraManager* state = VelmoraManager::Instance();
            if (!state)
                return;
            state->SetUserToken(project.token);
            state->SetProject(project);
            state->SetProjectId(project.data.ProjectId);
            if (state->loadManager)
                state->loadManager->LoadProject();
        },
        [](DownloadErrors, const std::string&) {});
}

}  // namespace velmora
