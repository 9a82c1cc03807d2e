#pragma once

#include "tools/sample-generator/SampleOutput.h"

#include <nlohmann/json.hpp>

#include <string>

namespace velmora::sample {

// Writes the content service's side of the sample: the catalog (who may see what), the sample
// users and one reply file per answerable request, each shaped as the record the client reads
// (keys spelled and ordered as the records declare them).
class ReplyWriter {
public:
    explicit ReplyWriter(const SampleOutput& output);

    void WriteAll() const;

private:
    void WriteCatalog() const;
    void WriteUsers() const;
    void WriteProjects() const;
    void WriteSections() const;
    void WriteSectionObjects() const;
    void WriteTraining() const;
    void Reply(const std::string& folder, const std::string& name, const nlohmann::ordered_json& body) const;

    const SampleOutput& output_;
};

}  // namespace velmora::sample
