#pragma once

#include <memory>

namespace engine {
class ArchiveRequest;
class WebRequest;
}  // namespace engine

namespace velmora {

// Requests in flight, as the hub and the fetchers hand them around.
using WebRequestPtr = std::shared_ptr<engine::WebRequest>;
using ArchiveRequestPtr = std::shared_ptr<engine::ArchiveRequest>;

}  // namespace velmora
