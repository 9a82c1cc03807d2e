/*
 * Loads the sample content's catalog and user list from JSON into memory, then answers lookups
 * about projects, users, products and versions from those tables. Load is the one place that fills
 * the tables; the other methods are const and report a miss as null, nullopt or false. Replies and
 * media are not held in memory: they are looked up on disk under the same root at each call. Media
 * requests come back as an HTTP-like status with a path, which is filled in only for 200.
 */
#include "tools/content-service/ContentCatalog.h"

#include "tools/content-service/ContentLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace velmora::content {

namespace {

using Json = nlohmann::json;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Only a file that cannot be opened gives nullopt; an empty file gives an empty string.
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every id-to-project table of the catalog has the same shape: [{idKey: n, "ProjectId": p}, ...].
std::map<int, int> IdTable(const Json& list, const char* idKey) {
    std::map<int, int> table;
    for (const auto& entry : list) {
        // A repeated id keeps the last entry. A missing key or a wrong type throws a Json
        // exception, which Load catches.
        table[entry.at(idKey).get<int>()] = entry.at("ProjectId").get<int>();
    }
    return table;
}

template <typename Map, typename Key>
std::optional<int> Lookup(const Map& map, const Key& key) {
    // Returns a copy of the value, so the result does not depend on the map staying unchanged.
    const auto found = map.find(key);
    if (found == map.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

// On failure the reason is written through error without a null check, so callers must pass a
// valid pointer. A catalog that fails halfway is dropped, never returned in part.
std::optional<ContentCatalog> ContentCatalog::Load(const std::filesystem::path& root, std::string* error) {
    const auto service = root / kServiceDir;
    const auto catalogText = ReadFile(service / kCatalogFile);
    const auto usersText = ReadFile(service / kUsersFile);
    if (!catalogText || !usersText) {
        *error = "no sample content under " + root.string() + " (run velmora-sample-generator first)";
        return std::nullopt;
    }
    ContentCatalog catalog;
    catalog.root_ = root;
    try {
        const Json json = Json::parse(*catalogText);
        for (const auto& project : json.at("projects")) {
            Project entry;
            entry.isPublic = project.at("public").get<bool>();
            for (const auto& member : project.at("members")) {
                entry.members.insert(member.get<int>());
            }
            catalog.projects_[project.at("ProjectId").get<int>()] = entry;
        }
        catalog.sectionObjects_ = IdTable(json.at("sectionObjects"), "SectionObjectID");
        catalog.productProjects_ = IdTable(json.at("trainingProducts"), "ProductID");
        catalog.trainingSections_ = IdTable(json.at("trainingSections"), "TrainingSectionID");
        // The products are walked a second time to map their unique ids to ProductID. A caller
        // holding such an id goes through ProductOfGuid first and then ProjectOfTrainingProduct.
        for (const auto& product : json.at("trainingProducts")) {
            catalog.productGuids_[product.at("ProductUniqueID").get<std::string>()] =
                product.at("ProductID").get<int>();
        }
        for (const auto& entry : json.at("sideload")) {
            catalog.sideLoads_[entry.at("projectKey").get<std::string>()] = {entry.at("ProjectId").get<int>(),
                                                                             entry.at("userID").get<int>()};
        }
        catalog.versions_ = json.at("versions").get<std::vector<double>>();
        // The parsed temporary lives until the loop ends, because the range-for binds it directly.
        // Iterating over a member call on it, such as at(), would not keep it alive before C++23.
        for (const auto& user : Json::parse(*usersText)) {
            SampleUser entry;
            entry.id = user.at("userID").get<int>();
            entry.name = user.at("userName").get<std::string>();
            entry.email = user.at("email").get<std::string>();
            entry.password = user.at("password").get<std::string>();
            entry.otp = user.at("otp").get<std::string>();
            entry.defaultProjectId = user.at("otpProjectID").get<int>();
            entry.deviceLoginToken = user.at("deviceLoginToken").get<std::string>();
            entry.role = user.at("userRole").get<int>();
            entry.created = user.at("created").get<std::string>();
            catalog.users_.push_back(entry);
        }
    } catch (const Json::exception& e) {
        *error = std::string("malformed sample catalog: ") + e.what();
        return std::nullopt;
    }
    return catalog;
}

// Ignores case on both sides, and the first match in file order wins. The pointer refers to an
// element of users_, so it must not outlive the catalog.
const SampleUser* ContentCatalog::FindUserByEmail(const std::string& email) const {
    const std::string wanted = Lower(email);
    for (const auto& user : users_) {
        if (Lower(user.email) == wanted) {
            return &user;
        }
    }
    return nullptr;
}

const SampleUser* ContentCatalog::FindUser(int id) const {
    for (const auto& user : users_) {
        if (user.id == id) {
            return &user;
        }
    }
    return nullptr;
}

const SampleUser* ContentCatalog::FindUserByDeviceToken(const std::string& token) const {
    // Without this check an empty token would match the first user whose stored token is empty.
    if (token.empty()) {
        return nullptr;
    }
    for (const auto& user : users_) {
        if (user.deviceLoginToken == token) {
            return &user;
        }
    }
    return nullptr;
}

bool ContentCatalog::IsPublic(int projectId) const {
    const auto found = projects_.find(projectId);
    // An unknown project counts as not public, the same answer as for a private one.
    return found != projects_.end() && found->second.isPublic;
}

bool ContentCatalog::IsMember(int projectId, int userId) const {
    const auto found = projects_.find(projectId);
    // Membership is looked up on its own: a public project does not make every user a member.
    return found != projects_.end() && found->second.members.count(userId) != 0;
}

std::optional<int> ContentCatalog::ProjectOfSectionObject(int id) const {
    return Lookup(sectionObjects_, id);
}
std::optional<int> ContentCatalog::ProjectOfTrainingProduct(int id) const {
    return Lookup(productProjects_, id);
}
std::optional<int> ContentCatalog::ProductOfGuid(const std::string& guid) const {
    return Lookup(productGuids_, guid);
}
std::optional<int> ContentCatalog::ProjectOfTrainingSection(int id) const {
    return Lookup(trainingSections_, id);
}

std::optional<SideLoadEntry> ContentCatalog::FindSideLoad(const std::string& projectKey) const {
    const auto found = sideLoads_.find(projectKey);
    if (found == sideLoads_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool ContentCatalog::VersionAvailable(double version) const {
    // Versions are doubles, so they are compared with a small tolerance: 0.1 + 0.2 still matches a
    // listed 0.3, though the two are not equal bit for bit.
    return std::any_of(versions_.begin(), versions_.end(),
                       [version](double v) { return std::fabs(v - version) < 1e-6; });
}

// An empty folder means the replies folder itself. A file that cannot be opened gives nullopt,
// while an empty reply is still a reply.
std::optional<std::string> ContentCatalog::ReadReply(const std::string& folder,
                                                     const std::string& name) const {
    auto path = root_ / kServiceDir / kRepliesDir;
    if (!folder.empty()) {
        path /= folder;
    }
    return ReadFile(path / name);
}

// A media path is taken segment by segment: no empty, "." or ".." segment, no backslash or NUL,
// and the resolved file must still lie inside the endpoint folder (no escape through links).
MediaFile ContentCatalog::ResolveMedia(const std::string& endpointDir, const std::string& mediaPath) const {
    // These are refused before any path is built: a NUL would cut the name short in system calls,
    // and a backslash is a separator on Windows, which the split on '/' below would miss.
    if (mediaPath.empty() || mediaPath.find('\0') != std::string::npos ||
        mediaPath.find('\\') != std::string::npos) {
        return {400, {}};
    }
    const auto base = root_ / endpointDir;
    auto path = base;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "a/" the second pass starts at
    // 2, the size, finds an empty segment and gives 400. For "a/b" start ends at 4 and the loop
    // stops.
    while (start <= mediaPath.size()) {
        const std::size_t end = std::min(mediaPath.find('/', start), mediaPath.size());
        const std::string segment = mediaPath.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return {400, {}};
        }
        path /= segment;
        start = end + 1;
    }
    std::error_code ec;
    // Canonical paths have their links resolved, and both sides need this for the comparison below
    // to mean anything. A path that does not exist sets ec and gives 404, as does a folder.
    const auto canonicalBase = std::filesystem::canonical(base, ec);
    const auto canonicalFile = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(canonicalFile, ec)) {
        return {404, {}};
    }
    // A file outside the base has a relative path that begins with "..": base /m/a and file /m/b/x
    // give "../b/x". Whole path elements are compared, so a file named "..x" inside the base is
    // still accepted.
    const auto relative = canonicalFile.lexically_relative(canonicalBase);
    if (relative.empty() || *relative.begin() == "..") {
        return {400, {}};
    }
    return {200, canonicalFile};
}

}  // namespace velmora::content
