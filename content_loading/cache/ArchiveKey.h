#pragma once

#include <string>

#include "engine/storage/Hash128.h"

namespace velmora {

// The key of a content archive in the archive cache: its name (a relative path such as
// "12/Space7") and the 128-bit hash of its version text.
struct ArchiveKey {
    std::string Name;
    engine::Hash128 Hash;

    friend bool operator==(const ArchiveKey&, const ArchiveKey&) = default;
};

}  // namespace velmora
