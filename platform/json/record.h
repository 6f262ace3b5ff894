#pragma once

// Declaring a record for the serialiser. List the fields once, after the struct:
//
//     struct ItemAttribute {
//         std::string attributeName;
//         std::int32_t attributeValue = 0;
//     };
//     DW_RECORD(ItemAttribute, attributeName, attributeValue)
//
// The fields become JSON members named as the fields, in the order listed here. A class template
// names its fields inside its body with DW_RECORD_FRIEND(Type, fields...) instead.
// Field types the serialiser knows: bool, integers, float, double, std::string, enums (written
// as their integer value), std::vector of any of these, other records, and any type with a
// dw::json::Codec specialisation (see codec.h).

#include <string_view>
#include <tuple>

namespace dw::json {

template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view name, Member Owner::*member) {
    return {name, member};
}

// A record is a type whose field table is found, by argument-dependent lookup, through
// dwRecordFields(const T*), which DW_RECORD defines.
template <class T>
concept Record = requires(const T* record) { dwRecordFields(record); };

template <Record T>
constexpr auto recordFields() {
    return dwRecordFields(static_cast<const T*>(nullptr));
}

} // namespace dw::json

// Repeats macro(Type, x) for every x of the list, comma separated; up to 256 fields.
#define DW_JSON_PARENS ()
#define DW_JSON_EXPAND(...) DW_JSON_EXPAND4(DW_JSON_EXPAND4(DW_JSON_EXPAND4(DW_JSON_EXPAND4(__VA_ARGS__))))
#define DW_JSON_EXPAND4(...) DW_JSON_EXPAND3(DW_JSON_EXPAND3(DW_JSON_EXPAND3(DW_JSON_EXPAND3(__VA_ARGS__))))
#define DW_JSON_EXPAND3(...) DW_JSON_EXPAND2(DW_JSON_EXPAND2(DW_JSON_EXPAND2(DW_JSON_EXPAND2(__VA_ARGS__))))
#define DW_JSON_EXPAND2(...) DW_JSON_EXPAND1(DW_JSON_EXPAND1(DW_JSON_EXPAND1(DW_JSON_EXPAND1(__VA_ARGS__))))
#define DW_JSON_EXPAND1(...) __VA_ARGS__
#define DW_JSON_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(DW_JSON_EXPAND(DW_JSON_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define DW_JSON_FOR_EACH_STEP(macro, Type, first, ...) \
    macro(Type, first) __VA_OPT__(, DW_JSON_FOR_EACH_AGAIN DW_JSON_PARENS(macro, Type, __VA_ARGS__))
#define DW_JSON_FOR_EACH_AGAIN() DW_JSON_FOR_EACH_STEP

#define DW_JSON_FIELD(Type, name) ::dw::json::field(#name, &Type::name)

// At namespace scope, in the namespace of Type, after its definition.
#define DW_RECORD(Type, ...)                                                              \
    inline constexpr auto dwRecordFields(const Type*) {                                   \
        return std::make_tuple(DW_JSON_FOR_EACH(DW_JSON_FIELD, Type, __VA_ARGS__));       \
    }

// Inside the body of Type (needed for class templates).
#define DW_RECORD_FRIEND(Type, ...)                                                       \
    friend constexpr auto dwRecordFields(const Type*) {                                   \
        return std::make_tuple(DW_JSON_FOR_EACH(DW_JSON_FIELD, Type, __VA_ARGS__));       \
    }
