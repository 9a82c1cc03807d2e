#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Key-value stored settings kept in one JSON file. Every change is written to a temporary file,
// flushed and renamed over the settings file before the call returns, so a run that ends right
// after a set keeps it. A missing or unreadable file reads as no settings (logged). A getter whose
// key is absent or holds another type returns its default. Main thread only.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Reads the settings file at `file` (its folder is created on the first write).
    explicit Settings(std::filesystem::path file);

    // The app's settings: kFileName in the persistent directory, reopened when that directory moves.
    static Settings& Shared();

    const std::filesystem::path& File() const { return file_; }

    // Setters and deletions return false when the file could not be written (logged); the value
    // in memory keeps the change all the same.
    bool SetInt(std::string_view key, std::int32_t value);
    // Non-finite values cannot be stored: refused, nothing changes.
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

private:
    const nlohmann::json* Find(std::string_view key) const;
    bool Put(std::string_view key, nlohmann::json value);
    bool Write(const std::string& text);

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
