#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::archive_detail {

// Reads accessor `index` as `components` floats an element (floats, or integers scaled to 0..1 or
// -1..1 when the accessor is normalized) into `out`, replacing its content. Every offset, stride
// and count is checked against its buffer view and buffer; values that are not finite read as 0.
// False with *error set when the accessor is missing, of another shape, sparse or out of range.
bool ReadFloats(const tinygltf::Model& model, int index, int components, std::vector<float>& out,
                std::string* error);

// Reads a scalar accessor of unsigned bytes, shorts or ints as indices.
bool ReadIndices(const tinygltf::Model& model, int index, std::vector<std::uint32_t>& out,
                 std::string* error);

// A number from the file as a float: out-of-range values are clamped, NaN reads as 0.
float ToFloat(double value);

}  // namespace engine::archive_detail
