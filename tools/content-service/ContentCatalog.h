#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::content {

struct SampleUser {
    int id = 0;
    std::string name;
    std::string email;
    std::string password;  // empty: cannot sign in with a password
    std::string otp;       // empty: cannot sign in with a one-time code
    int defaultProjectId = 0;
    std::string deviceLoginToken;
    int role = 0;
    std::string created;
};

struct SideLoadEntry {
    int projectId = 0;
    int userId = 0;
};

// Outcome of resolving a media path below an endpoint folder.
struct MediaFile {
    int status = 200;  // 200, 400 (malformed or traversal) or 404
    std::filesystem::path path;
};

// The content root as the service sees it: who may see which project, the sample users, the reply
// files and the media folders. Read once at start; read-only afterwards, so threads may share it.
class ContentCatalog {
public:
    // Loads root/service/catalog.json and users.json; on failure returns nothing and sets error.
    static std::optional<ContentCatalog> Load(const std::filesystem::path& root, std::string* error);

    const SampleUser* FindUserByEmail(const std::string& email) const;
    const SampleUser* FindUser(int id) const;
    const SampleUser* FindUserByDeviceToken(const std::string& token) const;

    bool ProjectExists(int projectId) const { return projects_.count(projectId) != 0; }
    bool IsPublic(int projectId) const;
    bool IsMember(int projectId, int userId) const;
    std::optional<int> ProjectOfSectionObject(int sectionObjectId) const;
    std::optional<int> ProjectOfTrainingProduct(int productId) const;
    std::optional<int> ProductOfGuid(const std::string& guid) const;
    std::optional<int> ProjectOfTrainingSection(int trainingSectionId) const;
    std::optional<SideLoadEntry> FindSideLoad(const std::string& projectKey) const;
    bool VersionAvailable(double version) const;

    // Text of root/service/replies/folder/name, if that file exists.
    std::optional<std::string> ReadReply(const std::string& folder, const std::string& name) const;
    // The file behind a media path of the storage (kStorageDir) or image-storage (kImagesDir) endpoint.
    MediaFile ResolveMedia(const std::string& endpointDir, const std::string& mediaPath) const;

private:
    struct Project {
        bool isPublic = false;
        std::set<int> members;
    };

    std::filesystem::path root_;
    std::vector<SampleUser> users_;
    std::map<int, Project> projects_;
    std::map<int, int> sectionObjects_;
    std::map<int, int> productProjects_;
    std::map<std::string, int> productGuids_;
    std::map<int, int> trainingSections_;
    std::map<std::string, SideLoadEntry> sideLoads_;
    std::vector<double> versions_;
};

}  // namespace velmora::content
