#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The fields of a URL-encoded form POST, sent in the order they were added.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value);

    const std::vector<Field>& Fields() const { return fields_; }

    // "name=value&name=value", each name and value percent-encoded.
    std::string Encode() const;

private:
    std::vector<Field> fields_;
};

}  // namespace engine
