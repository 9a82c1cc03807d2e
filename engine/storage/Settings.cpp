/*
 * Keeps typed key-value settings in memory as one JSON object and saves the whole object to a file
 * on each change. The constructor loads the file, getters read only memory, and setters go through
 * Put, which checks that the result can be written before accepting it. A missing or unusable file
 * gives an empty object, so loading does not fail for the caller. Getters return the default when
 * the key is absent or holds another type.
 */
#include "engine/storage/Settings.h"

#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

nlohmann::json ReadSettingsFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Info("Settings: no settings file at '" + file.string() + "', starting empty");
        return nlohmann::json::object();
    }
    std::string error;
    const std::optional<std::string> text = ReadFileBytes(file, &error);
    if (!text) {
        Log::Error("Settings: " + error + ", starting empty");
        return nlohmann::json::object();
    }
    nlohmann::json values = json::ParseDocument(*text);
    // Lookups and inserts by key need an object, so valid JSON of another kind, such as an array,
    // is refused as well.
    if (!values.is_object()) {
        Log::Error("Settings: '" + file.string() + "' is not a settings file, starting empty");
        return nlohmann::json::object();
    }
    return values;
}

}  // namespace

// The load uses the member because the parameter has been moved from; this needs file_ to be
// initialized before values_.
Settings::Settings(std::filesystem::path file) : file_(std::move(file)), values_(ReadSettingsFile(file_)) {}

Settings& Settings::Shared() {
    static std::unique_ptr<Settings> shared;
    const std::filesystem::path file = Paths::PersistentDataPath() / kFileName;
    // A changed persistent folder, for instance after Paths::UseDataRoot, replaces the instance
    // with one loaded from the new place. That destroys the old one, so call Shared() again
    // instead of holding its reference across such a change.
    if (!shared || shared->File() != file)
        shared = std::make_unique<Settings>(file);
    return *shared;
}

bool Settings::SetInt(std::string_view key, std::int32_t value) {
    return Put(key, value);
}

bool Settings::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity; the library would write null, and the value would be
    // lost on reload.
    if (!std::isfinite(value)) {
        Log::Error("Settings: refused to store a non-finite value for '" + std::string(key) + "'");
        return false;
    }
    return Put(key, value);
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}

std::int32_t Settings::GetInt(std::string_view key, std::int32_t defaultValue) const {
    using Limits = std::numeric_limits<std::int32_t>;
    const nlohmann::json* value = Find(key);
    // is_number_integer is true for signed and unsigned values alike. A stored float is not
    // converted and gives the default.
    if (value == nullptr || !value->is_number_integer())
        return defaultValue;
    // Positive numbers read from the file are unsigned; both kinds must fit 32 bits.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        // A file value of 3000000000 exceeds 2147483647 and yields the default instead of wrapping
        // to a negative number.
        return number > static_cast<std::uint64_t>(Limits::max()) ? defaultValue
                                                                  : static_cast<std::int32_t>(number);
    }
    const auto number = value->get<std::int64_t>();
    return number < Limits::min() || number > Limits::max() ? defaultValue
                                                            : static_cast<std::int32_t>(number);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* value = Find(key);
    // An integer does not count as a float here. Whole floats still survive a reload, because 2.0f
    // is written as 2.0.
    if (value == nullptr || !value->is_number_float())
        return defaultValue;
    return static_cast<float>(value->get<double>());
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_string())
        return std::string(defaultValue);
    return value->get<std::string>();
}

bool Settings::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool Settings::DeleteKey(std::string_view key) {
    // Erasing an absent key does nothing, yet the file is still written, so the result tells
    // whether the save worked, not whether the key existed.
    values_.erase(std::string(key));
    return Write(values_.dump(2));
}

bool Settings::DeleteAll() {
    values_ = nlohmann::json::object();
    return Write(values_.dump(2));
}

// The pointer leads into values_ and is valid only until the settings next change.
const nlohmann::json* Settings::Find(std::string_view key) const {
    const auto it = values_.find(std::string(key));
    return it == values_.end() ? nullptr : &*it;
}

bool Settings::Put(std::string_view key, nlohmann::json value) {
    // The change is made on a copy, so a refused key or value leaves values_ as it was.
    nlohmann::json next = values_;
    next[std::string(key)] = std::move(value);
    // Text that is not UTF-8 cannot be written as JSON; refuse it before it spoils every later write.
    std::string text;
    try {
        text = next.dump(2);
    } catch (const nlohmann::json::exception&) {
        Log::Error("Settings: refused '" + std::string(key) + "': the key or value is not UTF-8 text");
        return false;
    }
    // Memory is updated before the file. If the write fails, the caller gets false but getters
    // return the new value, and the next successful write saves it too.
    values_ = std::move(next);
    return Write(text);
}

bool Settings::Write(const std::string& text) {
    std::error_code ec;
    // The error code is not checked: if the folder is still missing, the write below fails and
    // reports the reason.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    if (!WriteFileAtomically(file_, text, &error)) {
        Log::Error("Settings: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
