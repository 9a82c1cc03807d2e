#include "ui/signin/StoredToken.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Hash128.h"
#include "engine/storage/Settings.h"

namespace velmora {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kCheckHexDigits = 16;  // the check before the sealed bytes
constexpr char kHexDigits[] = "0123456789abcdef";

std::string Hex(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.push_back(kHexDigits[value >> 4]);
        text.push_back(kHexDigits[value & 0x0f]);
    }
    return text;
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

std::optional<std::string> Unhex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>((high << 4) | low));
    }
    return bytes;
}

// The token's bytes combined with a stream drawn from the key: the same call seals and opens.
std::string Combine(std::string_view key, std::string_view bytes) {
    std::string out(bytes);
    for (std::size_t block = 0; block * 16 < out.size(); ++block) {
        const engine::Hash128 stream = engine::Hash128::Compute(std::string(key) + std::to_string(block));
        for (std::size_t i = 0; i < 16 && block * 16 + i < out.size(); ++i) {
            const std::uint64_t word = i < 8 ? stream.first : stream.second;
            const auto mask = static_cast<char>((word >> (8 * (i % 8))) & 0xff);
            out[block * 16 + i] = static_cast<char>(out[block * 16 + i] ^ mask);
        }
    }
    return out;
}

// Tells a stored value sealed with this key from one sealed with another (a replaced key file).
std::string Check(std::string_view key, std::string_view token) {
    return engine::Hash128::Compute(std::string(key) + "\n" + std::string(token)).ToString().substr(0, kCheckHexDigits);
}

std::optional<std::string> ReadKey() {
    const std::optional<std::string> key = engine::ReadFileBytes(StoredToken::KeyFile());
    if (!key || key->size() != kKeyBytes)
        return std::nullopt;
    return key;
}

// A new random key, written owner-only from its first byte: the temporary is created 0600 and
// renamed into place.
std::optional<std::string> CreateKey() {
    std::random_device random;
    std::string key(kKeyBytes, '\0');
    for (char& byte : key)
        byte = static_cast<char>(random() & 0xff);
    const std::filesystem::path file = StoredToken::KeyFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::filesystem::remove(temporary, error);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Warning("The token key file could not be created");
        return std::nullopt;
    }
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        engine::Log::Warning("The token key file could not be written");
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::filesystem::path StoredToken::KeyFile() {
    return engine::Settings::Shared().File().parent_path() / kKeyFileName;
}

std::string StoredToken::Load() {
    const std::string stored = engine::Settings::Shared().GetString(kSettingsKey);
    const std::optional<std::string> key = ReadKey();
    if (stored.size() <= kCheckHexDigits || !key)
        return "";
    const std::optional<std::string> sealed = Unhex(std::string_view(stored).substr(kCheckHexDigits));
    if (!sealed)
        return "";
    std::string token = Combine(*key, *sealed);
    if (Check(*key, token) != std::string_view(stored).substr(0, kCheckHexDigits))
        return "";
    return token;
}

bool StoredToken::Save(const std::string& token) {
    if (token.empty()) {
        Clear();
        return true;
    }
    std::optional<std::string> key = ReadKey();
    if (!key)
        key = CreateKey();
    if (!key) {
        Clear();
        return false;
    }
    engine::Settings::Shared().SetString(kSettingsKey, Check(*key, token) + Hex(Combine(*key, token)));
    return true;
}

void StoredToken::Clear() {
    engine::Settings::Shared().DeleteKey(kSettingsKey);
}

}  // namespace velmora
