/*
 * Turns accessors of a parsed glTF model into plain float or index arrays. Both public readers
 * first pass through Locate, which follows accessor to buffer view to buffer, checks the ranges
 * and returns an Elements record. After that the loops step from element to element by the stride
 * without further bounds tests, so a new reader must go through Locate as well. Each failure
 * returns false or an empty optional, with a message that names the accessor where the caller
 * passed a string for it. ToFloat stands apart and narrows single numbers taken from the file's
 * JSON.
 */
#include "engine/archive/GltfAccessor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace engine::archive_detail {
namespace {

// Where an accessor's elements lie, after every bound has been checked.
struct Elements {
    // Points into the model's own buffer, so an Elements must not outlive the model or a change to
    // that buffer's data.
    const std::uint8_t* first = nullptr;
    std::size_t stride = 0;
    std::size_t count = 0;
    int componentType = 0;
    int componentSize = 0;
    int components = 0;
    bool normalized = false;
};

// Returning false here lets a caller report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

std::optional<Elements> Refuse(std::string* error, std::string text) {
    Fail(error, std::move(text));
    return std::nullopt;
}

// Resolves an accessor step by step, testing each index against its array before using it. A
// result is given only when at least one element exists and the last one ends inside the buffer
// view.
std::optional<Elements> Locate(const tinygltf::Model& model, int index, std::string* error) {
    const std::string what = "accessor " + std::to_string(index);
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size())
        return Refuse(error, what + " does not exist");
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    if (accessor.sparse.isSparse)
        return Refuse(error, what + " is sparse, which is not supported");
    if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size())
        return Refuse(error, what + " has no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size())
        return Refuse(error, what + " has no buffer");
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;

    Elements elements;
    elements.componentType = accessor.componentType;
    elements.componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    elements.components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    elements.normalized = accessor.normalized;
    elements.count = accessor.count;
    // Stops an unknown type before its size is used: a negative size would turn into a huge
    // std::size_t, and a zero one could become a zero divisor below.
    if (elements.componentSize <= 0 || elements.components <= 0)
        return Refuse(error, what + " has an unknown element type");
    const std::size_t elementSize =
        static_cast<std::size_t>(elements.componentSize) * static_cast<std::size_t>(elements.components);
    // A byteStride of 0 means the elements are tightly packed, so the step is the element's own
    // size.
    elements.stride = view.byteStride != 0 ? view.byteStride : elementSize;

    // Written as subtractions after a comparison, because adding offset and length from the file
    // could wrap around and appear to fit.
    const bool viewFits = view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset;
    const bool elementFits = viewFits && accessor.byteOffset <= view.byteLength &&
                             view.byteLength - accessor.byteOffset >= elementSize;
    // Counts the steps after the first element, so the last one needs no stride padding behind it.
    // With a view of 36 bytes, offset 0 and packed 12-byte elements, (36 - 0 - 12) / 12 = 2 steps,
    // so a count of 3 passes and 4 is refused. Zero is tested first, as count - 1 would wrap.
    if (!elementFits || elements.count == 0 ||
        elements.count - 1 > (view.byteLength - accessor.byteOffset - elementSize) / elements.stride) {
        return Refuse(error, what + " lies outside its buffer");
    }
    elements.first = data.data() + view.byteOffset + accessor.byteOffset;
    return elements;
}

// Copies the bytes instead of casting the pointer, since offsets from the file need not be aligned
// for T.
template <typename T>
T Load(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Converts one component to float, scaling integers only when the accessor is normalized. Signed
// types have one more negative value than positive, hence the clamp: a byte of -128 gives -128 /
// 127, about -1.008, and is raised to -1.
float Component(const Elements& e, const std::uint8_t* at) {
    switch (e.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            const float value = Load<float>(at);
            return std::isfinite(value) ? value : 0.0f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            const float value = Load<std::uint8_t>(at);
            return e.normalized ? value / 255.0f : value;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const float value = Load<std::int8_t>(at);
            return e.normalized ? std::max(value / 127.0f, -1.0f) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const float value = Load<std::uint16_t>(at);
            return e.normalized ? value / 65535.0f : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const float value = Load<std::int16_t>(at);
            return e.normalized ? std::max(value / 32767.0f, -1.0f) : value;
        }
        // Not scaled even when normalized; above 2^24 a float can no longer hold every integer, so
        // large values are rounded.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return static_cast<float>(Load<std::uint32_t>(at));
        default:
            return 0.0f;
    }
}

}  // namespace

bool ReadFloats(const tinygltf::Model& model, int index, int components, std::vector<float>& out,
                std::string* error) {
    const std::optional<Elements> elements = Locate(model, index, error);
    if (!elements)
        return false;
    if (elements->components != components)
        return Fail(error, "accessor " + std::to_string(index) + " has " +
                               std::to_string(elements->components) + " components, not " +
                               std::to_string(components));
    // Locate lets doubles through because their size is known, and Component would then turn each
    // of them into 0.
    if (elements->componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE)
        return Fail(error, "accessor " + std::to_string(index) + " holds doubles, which glTF does not allow");
    out.resize(elements->count * static_cast<std::size_t>(components));
    float* target = out.data();
    for (std::size_t i = 0; i < elements->count; ++i) {
        const std::uint8_t* element = elements->first + i * elements->stride;
        for (int c = 0; c < components; ++c)
            *target++ = Component(*elements, element + c * elements->componentSize);
    }
    return true;
}

bool ReadIndices(const tinygltf::Model& model, int index, std::vector<std::uint32_t>& out,
                 std::string* error) {
    const std::optional<Elements> elements = Locate(model, index, error);
    if (!elements)
        return false;
    const int type = elements->componentType;
    if (elements->components != 1 ||
        (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
         type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
        return Fail(error, "accessor " + std::to_string(index) + " does not hold indices");
    }
    out.resize(elements->count);
    for (std::size_t i = 0; i < elements->count; ++i) {
        const std::uint8_t* at = elements->first + i * elements->stride;
        out[i] = type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? Load<std::uint8_t>(at)
                 : type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? Load<std::uint16_t>(at)
                                                                  : Load<std::uint32_t>(at);
    }
    return true;
}

float ToFloat(double value) {
    // Tested first because std::clamp hands NaN back unchanged. Infinities need no test of their
    // own: the clamp brings them to the largest finite float of their sign.
    if (std::isnan(value))
        return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

}  // namespace engine::archive_detail
