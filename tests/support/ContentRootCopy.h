#pragma once

// A copy of the generated sample content in a temporary folder, for tests that change what the
// content-service fixture serves: start the fixture with the copy's Root() and bump the version
// stamp ("UpdatedOn") of a reply while it runs. The service reads a reply file on every request,
// so the next request answers the new stamp. Link velmora_content_service_fixture for the default
// source folder.

#include "tests/support/TempFolder.h"
#include "tools/content-service/ContentLayout.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace test_support {

class ContentRootCopy {
public:
#ifdef VELMORA_SAMPLE_DIR
    ContentRootCopy() : ContentRootCopy(VELMORA_SAMPLE_DIR) {}
#endif
    explicit ContentRootCopy(const std::filesystem::path& source) {
        std::error_code ec;
        std::filesystem::copy(source, folder_.path(), std::filesystem::copy_options::recursive, ec);
        copied_ = !ec && !folder_.path().empty();
    }

    // False when the source could not be copied.
    bool Copied() const {
        return copied_;
    }
    const std::filesystem::path& Root() const {
        return folder_.path();
    }

    // The reply file the service answers from, e.g. ReplyPath(velmora::content::replies::kRolePlay, 601).
    std::filesystem::path ReplyPath(const char* replyFolder, int id) const {
        return Root() / velmora::content::kServiceDir / velmora::content::kRepliesDir / replyFolder /
               (std::to_string(id) + ".json");
    }

    // The reply's version stamp: its top-level "UpdatedOn" (role-play and slide replies) or that of
    // its "Data" object (menus); nothing when the reply or the stamp is missing.
    std::optional<std::string> UpdatedOn(const char* replyFolder, int id) const {
        const auto reply = Read(replyFolder, id);
        if (!reply)
            return std::nullopt;
        const Json* holder = StampHolder(*reply);
        if (!holder)
            return std::nullopt;
        return (*holder)["UpdatedOn"].get<std::string>();
    }

    // Replaces the reply's version stamp; false when the reply or its stamp is missing. The file is
    // replaced whole (written beside it, then renamed), so a request never reads half a reply.
    bool SetUpdatedOn(const char* replyFolder, int id, const std::string& stamp) {
        auto reply = Read(replyFolder, id);
        if (!reply)
            return false;
        Json* holder = StampHolder(*reply);
        if (!holder)
            return false;
        (*holder)["UpdatedOn"] = stamp;
        const std::filesystem::path path = ReplyPath(replyFolder, id);
        const std::filesystem::path temporary = path.string() + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << reply->dump(2);
            if (!out)
                return false;
        }
        std::error_code ec;
        std::filesystem::rename(temporary, path, ec);
        return !ec;
    }

    // Gives the reply a stamp it has not had before and returns it; nothing when it has no stamp.
    std::optional<std::string> BumpUpdatedOn(const char* replyFolder, int id) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "2030-01-01T00:%02d:%02dZ", bumps_ / 60 % 60, bumps_ % 60);
        ++bumps_;
        if (!SetUpdatedOn(replyFolder, id, stamp))
            return std::nullopt;
        return stamp;
    }

private:
    using Json = nlohmann::ordered_json;

    std::optional<Json> Read(const char* replyFolder, int id) const {
        std::ifstream in(ReplyPath(replyFolder, id), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        Json reply = Json::parse(text.str(), nullptr, false);
        if (reply.is_discarded())
            return std::nullopt;
        return reply;
    }

    template <typename J>
    static J* StampHolder(J& reply) {
        if (reply.is_object() && reply.contains("UpdatedOn") && reply["UpdatedOn"].is_string())
            return &reply;
        if (reply.is_object() && reply.contains("Data") && reply["Data"].is_object() &&
            reply["Data"].contains("UpdatedOn") && reply["Data"]["UpdatedOn"].is_string())
            return &reply["Data"];
        return nullptr;
    }

    TempFolder folder_;
    bool copied_ = false;
    int bumps_ = 0;
};

}  // namespace test_support
