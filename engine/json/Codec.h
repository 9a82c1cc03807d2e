#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine::json {

// The engine's JSON document type: objects keep their keys in insertion order, so a record is
// written in the order its fields are declared.
using Json = nlohmann::ordered_json;

// How one value type is read from and written to JSON. Read returns whether the JSON value was of
// the type's kind; when it was not, the value is left as it was. Read never throws.
//
// Rules: bool only from true/false; integers only from integer numbers that fit the type (3.7 or
// 3.0 for an int keeps the default); floats from any finite number that fits; text only from
// strings; enumerations as their integer values; lists from arrays (an element of the wrong kind
// becomes a default element, so positions are kept); records, vectors, quaternions and colours
// from objects, each member read by these same rules. An optional value is empty after a null
// (and stays empty when its key is missing), holds the value when it is of T's kind and is left as
// it was otherwise; it is written as its value, or null when empty.
template <typename T>
struct Codec;

template <typename T>
bool Read(const Json& json, T& out);
template <typename T>
void Write(Json& json, const T& value);

// Records are the types declared with ENGINE_JSON_RECORD (engine/json/Record.h).
template <typename T>
concept Record = requires(T& record) {
    typename T::EngineJsonBase;
    record.EngineJsonFields();
};

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
bool ReadInteger(const Json& json, T& out) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<T>(value))
            return false;
        out = static_cast<T>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (!std::in_range<T>(value))
            return false;
        out = static_cast<T>(value);
        return true;
    }
    return false;
}

template <typename T>
bool ReadFloat(const Json& json, T& out) {
    if (!json.is_number())
        return false;
    const double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

// A float written through double would show its binary tail (0.1f as 0.10000000149011612); the
// shortest decimal that reads back as the same float is written instead.
double WidenFloat(float value);

// Reads the named members of an object into the given fields; missing members keep the field.
template <typename... Fields>
bool ReadMembers(const Json& json, const std::pair<const char*, Fields*>&... members) {
    if (!json.is_object())
        return false;
    auto readOne = [&json](const char* key, auto* field) {
        const auto it = json.find(key);
        if (it != json.end())
            Read(*it, *field);
    };
    (readOne(members.first, members.second), ...);
    return true;
}

template <typename... Fields>
void WriteMembers(Json& json, const std::pair<const char*, const Fields*>&... members) {
    json = Json::object();
    (Write(json[members.first], *members.second), ...);
}

// Field names come from the macro's stringized argument list, "a, b, c".
constexpr std::size_t CountNames(std::string_view list) {
    if (list.find_first_not_of(' ') == std::string_view::npos)
        return 0;
    std::size_t count = 1;
    for (char c : list)
        count += c == ',' ? 1 : 0;
    return count;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
        name.remove_suffix(name.size() - std::min(name.find_last_not_of(' ') + 1, name.size()));
        names[i] = name;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

template <typename T>
const auto& FieldNames() {
    static constexpr std::string_view list = T::EngineJsonNameList;
    static constexpr auto names = SplitNames<CountNames(list)>(list);
    static_assert(names.size() == std::tuple_size_v<decltype(std::declval<T&>().EngineJsonFields())>,
                  "every record field needs a name");
    return names;
}

template <typename T>
void ReadKey(const Json& json, std::string_view name, T& field) {
    const auto it = json.find(name);
    if (it != json.end())
        Read(*it, field);
}

template <typename T, std::size_t... I>
void ReadFieldsAt(const Json& json, T& record, std::index_sequence<I...>) {
    [[maybe_unused]] const auto& names = FieldNames<T>();
    [[maybe_unused]] auto fields = record.EngineJsonFields();
    (ReadKey(json, names[I], std::get<I>(fields)), ...);
}

template <typename T, std::size_t... I>
void WriteFieldsAt(Json& json, const T& record, std::index_sequence<I...>) {
    [[maybe_unused]] const auto& names = FieldNames<T>();
    [[maybe_unused]] auto fields = record.EngineJsonFields();
    (Write(json[std::string(names[I])], std::get<I>(fields)), ...);
}

template <typename T>
using FieldIndices =
    std::make_index_sequence<std::tuple_size_v<decltype(std::declval<T&>().EngineJsonFields())>>;

// Reads the fields of T (base record first) from an object.
template <typename T>
void ReadFields(const Json& json, T& record) {
    using Base = typename T::EngineJsonBase;
    if constexpr (!std::is_void_v<Base>)
        ReadFields<Base>(json, static_cast<Base&>(record));
    ReadFieldsAt(json, record, FieldIndices<T>{});
}

// Writes the fields of T (base record first) into an object, in declaration order.
template <typename T>
void WriteFields(Json& json, const T& record) {
    using Base = typename T::EngineJsonBase;
    if constexpr (!std::is_void_v<Base>)
        WriteFields<Base>(json, static_cast<const Base&>(record));
    WriteFieldsAt(json, record, FieldIndices<T>{});
}

template <typename T>
bool ReadRecord(const Json& json, T& record) {
    if (!json.is_object())
        return false;
    ReadFields(json, record);
    return true;
}

template <typename T>
void WriteRecord(Json& json, const T& record) {
    json = Json::object();
    WriteFields(json, record);
}

}  // namespace detail

template <typename T>
bool Read(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::ReadFloat(json, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        if (!detail::ReadInteger(json, value))
            return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            return false;
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(json, value))
            return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array())
            return false;
        T list;
        list.reserve(json.size());
        for (const Json& element : json) {
            typename T::value_type item{};
            Read(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    } else if constexpr (Record<T>) {
        return detail::ReadRecord(json, out);
    } else {
        return Codec<T>::Read(json, out);
    }
}

template <typename T>
void Write(Json& json, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double>) {
        json = value;
    } else if constexpr (std::is_same_v<T, float>) {
        json = detail::WidenFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        json = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        json = value;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value)
            Write<typename T::value_type>(json, *value);
        else
            json = nullptr;
    } else if constexpr (detail::IsVector<T>::value) {
        json = Json::array();
        for (const auto& item : value) {
            Json element;
            Write<typename T::value_type>(element, item);
            json.push_back(std::move(element));
        }
    } else if constexpr (Record<T>) {
        detail::WriteRecord(json, value);
    } else {
        Codec<T>::Write(json, value);
    }
}

template <>
struct Codec<glm::vec2> {
    static bool Read(const Json& json, glm::vec2& v) {
        return detail::ReadMembers(json, std::pair{"x", &v.x}, std::pair{"y", &v.y});
    }
    static void Write(Json& json, const glm::vec2& v) {
        detail::WriteMembers(json, std::pair{"x", &v.x}, std::pair{"y", &v.y});
    }
};

template <>
struct Codec<glm::vec3> {
    static bool Read(const Json& json, glm::vec3& v) {
        return detail::ReadMembers(json, std::pair{"x", &v.x}, std::pair{"y", &v.y}, std::pair{"z", &v.z});
    }
    static void Write(Json& json, const glm::vec3& v) {
        detail::WriteMembers(json, std::pair{"x", &v.x}, std::pair{"y", &v.y}, std::pair{"z", &v.z});
    }
};

template <>
struct Codec<glm::quat> {
    static bool Read(const Json& json, glm::quat& q) {
        return detail::ReadMembers(json, std::pair{"x", &q.x}, std::pair{"y", &q.y}, std::pair{"z", &q.z},
                                   std::pair{"w", &q.w});
    }
    static void Write(Json& json, const glm::quat& q) {
        detail::WriteMembers(json, std::pair{"x", &q.x}, std::pair{"y", &q.y}, std::pair{"z", &q.z},
                             std::pair{"w", &q.w});
    }
};

template <>
struct Codec<Color> {
    static bool Read(const Json& json, Color& c) {
        return detail::ReadMembers(json, std::pair{"r", &c.r}, std::pair{"g", &c.g}, std::pair{"b", &c.b},
                                   std::pair{"a", &c.a});
    }
    static void Write(Json& json, const Color& c) {
        detail::WriteMembers(json, std::pair{"r", &c.r}, std::pair{"g", &c.g}, std::pair{"b", &c.b},
                             std::pair{"a", &c.a});
    }
};

}  // namespace engine::json
