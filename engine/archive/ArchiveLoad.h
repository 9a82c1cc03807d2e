#pragma once

#include <memory>

#include "engine/archive/ArchiveOperation.h"

namespace engine {

class ContentArchive;

// The opening of a content archive (ContentArchive::LoadFromFileAsync and its siblings). When
// done, Archive() is the archive, or null with Error() saying why.
class ArchiveLoad : public ArchiveOperation {
public:
    const std::shared_ptr<ContentArchive>& Archive() const { return archive_; }

private:
    friend class ContentArchive;
    void Complete(std::shared_ptr<ContentArchive> archive, std::string error) {
        archive_ = std::move(archive);
        Finish(std::move(error));
    }

    std::shared_ptr<ContentArchive> archive_;
};

}  // namespace engine
