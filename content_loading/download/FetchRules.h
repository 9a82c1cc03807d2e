#pragma once

#include "content_loading/replies/ReplyCheck.h"

namespace velmora {

// How a file fetch treats what the network gives it.
struct FetchRules {
    // When set, a downloaded reply replaces the cached copy only if the check finds nothing wrong
    // with it; a refused reply fails the fetch and the old copy stays for later offline use.
    ReplyCheck check;
    // A transfer that never reached the service (refused, unknown host, connect timed out) counts
    // as offline for that fetch: the cached copy is served, or the fetch ends ContentUnavailable.
    // Off for fetches that report whether the service is up.
    bool offlineWhenUnreachable = true;
};

}  // namespace velmora
