/*
 * Writes a file by way of a temporary one beside it, and reads whole files, both with POSIX calls.
 * A write keeps a fixed order: create the temporary, write, fsync, close, rename over the target,
 * sync the folder. The bytes must be flushed before the rename, or a crash could leave the
 * target's name on incomplete contents. An error travels as the failed step and its errno value
 * until it becomes text in the caller's optional string.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr)
        *error = std::move(text);
}

std::string Describe(std::string_view what, const std::filesystem::path& path, int code) {
    std::string text(what);
    text += " '" + path.string() + "': " + std::strerror(code);
    return text;
}

// A name no other writer in this or another process uses at the same moment.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    // For the target a.json in process 42 the first name is a.json.42.0.tmp. Staying in the
    // target's folder matters because rename cannot cross file systems.
    temp += "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    return temp;
}

// A write may accept fewer bytes than offered, so the view shrinks by the accepted count until it
// is empty. A call interrupted by a signal is repeated; after any other error errno is left for
// the caller to read.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

struct Failure {
    const char* step;
    int code;
};

// Writes the bytes, flushes them to the device and closes the file; the first step that failed.
std::optional<Failure> WriteFlushClose(int fd, std::string_view bytes) {
    std::optional<Failure> failure;
    if (!WriteAll(fd, bytes)) {
        // errno is copied at once, since the close below may overwrite it.
        failure = Failure{"cannot write", errno};
    } else if (::fsync(fd) != 0) {
        failure = Failure{"cannot flush", errno};
    }
    // The descriptor is closed even after a failure, but a close error is reported only when no
    // earlier step failed.
    if (::close(fd) != 0 && !failure)
        failure = Failure{"cannot close", errno};
    return failure;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail the write.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path temp = TemporaryNameFor(path);
    // O_EXCL turns an existing file of this name into an error, so another writer's temporary is
    // never overwritten.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        SetError(error, Describe("cannot create", temp, errno));
        return false;
    }
    std::optional<Failure> failure = WriteFlushClose(fd, bytes);
    if (!failure && ::rename(temp.c_str(), path.c_str()) != 0)
        failure = Failure{"cannot replace", errno};
    if (failure) {
        SetError(error, Describe(failure->step, path, failure->code));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Describe("cannot open", path, errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // The text is built before close, which could change errno.
            SetError(error, Describe("cannot read", path, errno));
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
