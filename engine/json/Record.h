#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Codec.h"

// Declares the JSON form of a record, inside its class body:
//
//     struct Panel {
//         std::string Name;
//         int32_t Width = 0;
//         ENGINE_JSON_RECORD(Panel, Name, Width)
//     };
//
// The field names are the JSON keys, exactly as spelled. Reading leaves a field whose key is
// missing, null or of the wrong kind at its value (the default for a fresh record) and ignores
// keys the record lacks; writing emits the fields in the order listed. A record that extends
// another record names its base with ENGINE_JSON_RECORD_DERIVED; the base's fields come first.
// A record with no fields of its own is declared with the type alone.
//
// The macro leaves the class body in public access and adds to_json/from_json for nlohmann's
// conversions, both through the rules of engine/json/Codec.h.
#define ENGINE_JSON_RECORD(Type, ...) ENGINE_JSON_DETAIL_RECORD(Type, void, __VA_ARGS__)
#define ENGINE_JSON_RECORD_DERIVED(Type, Base, ...) ENGINE_JSON_DETAIL_RECORD(Type, Base, __VA_ARGS__)

#define ENGINE_JSON_DETAIL_RECORD(Type, Base, ...)                                           \
public:                                                                                      \
    using EngineJsonBase = Base;                                                             \
    static constexpr std::string_view EngineJsonNameList = #__VA_ARGS__;                     \
    auto EngineJsonFields() {                                                                \
        return std::tie(__VA_ARGS__);                                                        \
    }                                                                                        \
    auto EngineJsonFields() const {                                                          \
        return std::tie(__VA_ARGS__);                                                        \
    }                                                                                        \
    [[maybe_unused]] friend void to_json(::engine::json::Json& json, const Type& record) {   \
        ::engine::json::detail::WriteRecord(json, record);                                   \
    }                                                                                        \
    [[maybe_unused]] friend void from_json(const ::engine::json::Json& json, Type& record) { \
        ::engine::json::detail::ReadRecord(json, record);                                    \
    }
